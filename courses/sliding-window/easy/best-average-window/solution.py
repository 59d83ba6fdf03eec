def best_average(nums, k):
    window = sum(nums[:k])
    best = window
    for i in range(k, len(nums)):
        window += nums[i] - nums[i - k]
        best = max(best, window)
    return best / k


# --- tests ---
assert best_average([1, 12, -5, -6, 50, 3], 4) == 12.75
assert best_average([5], 1) == 5.0
assert best_average([-3, -1, -2], 2) == -1.5
assert best_average([4, 4, 4], 3) == 4.0
