def pair_sum(nums, target):
    lo, hi = 0, len(nums) - 1
    while lo < hi:
        s = nums[lo] + nums[hi]
        if s == target:
            return (lo, hi)
        if s < target:
            lo += 1
        else:
            hi -= 1
    return None


# --- tests ---
assert pair_sum([1, 3, 4, 6, 9], 10) == (0, 4)
assert pair_sum([2, 2, 5], 9) is None
assert pair_sum([], 1) is None
assert pair_sum([5], 10) is None
assert pair_sum([-3, -1, 0, 2, 4], 1) == (0, 4)
assert pair_sum([1, 1, 1, 1], 2) == (0, 3)
