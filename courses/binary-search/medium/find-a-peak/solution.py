def find_a_peak(nums):
    lo, hi = 0, len(nums) - 1
    while lo < hi:
        mid = (lo + hi) // 2
        if nums[mid] < nums[mid + 1]:
            lo = mid + 1
        else:
            hi = mid
    return lo


# --- tests ---
def is_peak(nums, i):
    left = nums[i - 1] if i > 0 else float("-inf")
    right = nums[i + 1] if i + 1 < len(nums) else float("-inf")
    return left < nums[i] > right


assert find_a_peak([1, 2, 3, 1]) == 2
assert find_a_peak([1, 2, 1, 3, 5, 6, 4]) in (1, 5)
assert find_a_peak([9]) == 0
assert find_a_peak([5, 4, 3]) == 0
assert find_a_peak([1, 2, 3]) == 2
assert is_peak([3, 1, 4, 1, 5, 9, 2, 6], find_a_peak([3, 1, 4, 1, 5, 9, 2, 6]))
