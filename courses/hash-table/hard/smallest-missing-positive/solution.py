def smallest_missing_positive(nums):
    n = len(nums)
    for i in range(n):
        while 1 <= nums[i] <= n and nums[nums[i] - 1] != nums[i]:
            j = nums[i] - 1
            nums[i], nums[j] = nums[j], nums[i]
    for i in range(n):
        if nums[i] != i + 1:
            return i + 1
    return n + 1


# --- tests ---
assert smallest_missing_positive([3, 4, -1, 1]) == 2
assert smallest_missing_positive([7, 8, 9]) == 1
assert smallest_missing_positive([]) == 1
assert smallest_missing_positive([1, 1]) == 2
assert smallest_missing_positive([2, 1, 3]) == 4
