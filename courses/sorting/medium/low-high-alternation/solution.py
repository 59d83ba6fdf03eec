def low_high(nums):
    for i in range(len(nums) - 1):
        if (i % 2 == 0) == (nums[i] > nums[i + 1]):
            nums[i], nums[i + 1] = nums[i + 1], nums[i]
    return nums


def _valid(a):
    return all(a[i] <= a[i + 1] if i % 2 == 0 else a[i] >= a[i + 1] for i in range(len(a) - 1))


# --- tests ---
assert low_high([3, 5, 2, 1, 6, 4]) == [3, 5, 1, 6, 2, 4]
assert low_high([]) == []
assert low_high([1]) == [1]
assert _valid(low_high([1, 2, 3, 4, 5, 6, 7]))
assert _valid(low_high([2, 2, 1, 1, 3, 3]))
