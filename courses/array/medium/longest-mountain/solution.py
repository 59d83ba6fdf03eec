def longest_mountain(nums):
    best = up = down = 0
    for i in range(1, len(nums)):
        if nums[i] == nums[i - 1] or (down and nums[i] > nums[i - 1]):
            up = down = 0
        if nums[i] > nums[i - 1]:
            up += 1
        elif nums[i] < nums[i - 1]:
            down += 1
        if up and down:
            best = max(best, up + down + 1)
    return best


# --- tests ---
assert longest_mountain([3, 1, 5, 6, 2, 2, 7]) == 4
assert longest_mountain([4, 4, 4]) == 0
assert longest_mountain([]) == 0
assert longest_mountain([1, 2, 3]) == 0
assert longest_mountain([1, 3, 2, 4, 6, 5, 1]) == 5
assert longest_mountain([0, 1, 0, 1, 0]) == 3
