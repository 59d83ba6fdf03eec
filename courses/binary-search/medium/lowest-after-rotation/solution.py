def lowest_after_rotation(nums):
    lo, hi = 0, len(nums) - 1
    while lo < hi:
        mid = (lo + hi) // 2
        if nums[mid] > nums[hi]:
            lo = mid + 1
        else:
            hi = mid
    return nums[lo]


# --- tests ---
assert lowest_after_rotation([4, 5, 6, 7, 0, 1, 2]) == 0
assert lowest_after_rotation([11, 13, 15, 17]) == 11
assert lowest_after_rotation([1]) == 1
assert lowest_after_rotation([2, 1]) == 1
base = list(range(10))
assert all(lowest_after_rotation(base[k:] + base[:k]) == 0 for k in range(10))
