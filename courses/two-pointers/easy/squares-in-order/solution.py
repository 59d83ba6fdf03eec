def squares_in_order(nums):
    out = [0] * len(nums)
    lo, hi = 0, len(nums) - 1
    for k in range(len(nums) - 1, -1, -1):
        if abs(nums[lo]) > abs(nums[hi]):
            out[k] = nums[lo] * nums[lo]
            lo += 1
        else:
            out[k] = nums[hi] * nums[hi]
            hi -= 1
    return out


# --- tests ---
assert squares_in_order([-4, -1, 0, 3, 10]) == [0, 1, 9, 16, 100]
assert squares_in_order([]) == []
assert squares_in_order([-3]) == [9]
assert squares_in_order([-7, -3, -3]) == [9, 9, 49]
assert squares_in_order([-2, 2]) == [4, 4]
