def four_value_target(nums, target):
    nums = sorted(nums)
    n = len(nums)
    out = []
    for i in range(n - 3):
        if i > 0 and nums[i] == nums[i - 1]:
            continue
        for j in range(i + 1, n - 2):
            if j > i + 1 and nums[j] == nums[j - 1]:
                continue
            lo, hi = j + 1, n - 1
            while lo < hi:
                s = nums[i] + nums[j] + nums[lo] + nums[hi]
                if s < target:
                    lo += 1
                elif s > target:
                    hi -= 1
                else:
                    out.append([nums[i], nums[j], nums[lo], nums[hi]])
                    lo += 1
                    while lo < hi and nums[lo] == nums[lo - 1]:
                        lo += 1
                    hi -= 1
    return out


# --- tests ---
assert four_value_target([1, 0, -1, 0, -2, 2], 0) == [[-2, -1, 1, 2], [-2, 0, 0, 2], [-1, 0, 0, 1]]
assert four_value_target([2, 2, 2, 2, 2], 8) == [[2, 2, 2, 2]]
assert four_value_target([], 0) == []
assert four_value_target([0, 0, 0, 0], 0) == [[0, 0, 0, 0]]
assert four_value_target([1, 2, 3], 6) == []
