def next_arrangement(nums):
    i = len(nums) - 2
    while i >= 0 and nums[i] >= nums[i + 1]:
        i -= 1
    if i >= 0:
        j = len(nums) - 1
        while nums[j] <= nums[i]:
            j -= 1
        nums[i], nums[j] = nums[j], nums[i]
    lo, hi = i + 1, len(nums) - 1
    while lo < hi:
        nums[lo], nums[hi] = nums[hi], nums[lo]
        lo, hi = lo + 1, hi - 1
    return nums


# --- tests ---
assert next_arrangement([1, 2, 3]) == [1, 3, 2]
assert next_arrangement([3, 2, 1]) == [1, 2, 3]
assert next_arrangement([1, 3, 2]) == [2, 1, 3]
assert next_arrangement([1, 5, 1]) == [5, 1, 1]
assert next_arrangement([]) == []
assert next_arrangement([7]) == [7]
assert next_arrangement([2, 2]) == [2, 2]
