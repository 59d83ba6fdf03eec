def zero_sum_triples(nums):
    nums = sorted(nums)
    n = len(nums)
    out = []
    for i in range(n - 2):
        if nums[i] > 0:
            break
        if i > 0 and nums[i] == nums[i - 1]:
            continue
        lo, hi = i + 1, n - 1
        while lo < hi:
            s = nums[i] + nums[lo] + nums[hi]
            if s < 0:
                lo += 1
            elif s > 0:
                hi -= 1
            else:
                out.append([nums[i], nums[lo], nums[hi]])
                lo += 1
                hi -= 1
                while lo < hi and nums[lo] == nums[lo - 1]:
                    lo += 1
                while lo < hi and nums[hi] == nums[hi + 1]:
                    hi -= 1
    return out


# --- tests ---
assert zero_sum_triples([-1, 0, 1, 2, -1, -4]) == [[-1, -1, 2], [-1, 0, 1]]
assert zero_sum_triples([0, 0, 0, 0]) == [[0, 0, 0]]
assert zero_sum_triples([-2, 0, 0, 2, 2]) == [[-2, 0, 2]]
assert zero_sum_triples([]) == []
assert zero_sum_triples([1, 2, -3]) == [[-3, 1, 2]]
assert zero_sum_triples([1, 2, 3]) == []
