def zeros_to_the_back(nums):
    w = 0
    for r in range(len(nums)):
        if nums[r] != 0:
            nums[w], nums[r] = nums[r], nums[w]
            w += 1
    return nums


# --- tests ---
assert zeros_to_the_back([5, 0, 0, 8, 0, 2]) == [5, 8, 2, 0, 0, 0]
assert zeros_to_the_back([0, 0, -3]) == [-3, 0, 0]
assert zeros_to_the_back([0]) == [0]
assert zeros_to_the_back([]) == []
assert zeros_to_the_back([5, 6]) == [5, 6]
assert zeros_to_the_back([0, 0, -1]) == [-1, 0, 0]
