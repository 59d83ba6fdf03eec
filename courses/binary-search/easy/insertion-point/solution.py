def insertion_point(nums, x):
    lo, hi = 0, len(nums)
    while lo < hi:
        mid = (lo + hi) // 2
        if nums[mid] >= x:
            hi = mid
        else:
            lo = mid + 1
    return lo


# --- tests ---
assert insertion_point([1, 3, 5, 6], 5) == 2
assert insertion_point([1, 3, 3, 3, 8], 3) == 1
assert insertion_point([], 4) == 0
assert insertion_point([1, 2], 9) == 2
assert insertion_point([1, 2], -9) == 0
