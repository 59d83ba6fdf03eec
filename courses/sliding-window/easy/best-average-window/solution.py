def best_average(nums, k):
    window = sum(nums[:k])
    best = window
    for i in range(k, len(nums)):
        window += nums[i] - nums[i - k]
        best = max(best, window)
    return best / k


# --- tests ---
assert abs(best_average([3, -8, 6, 5, -1, 4, -7], 3) - 10 / 3) < 1e-12
assert best_average([-5, -2, -9], 2) == -3.5
assert best_average([7], 1) == 7.0
assert best_average([2, 9, 4], 3) == 5.0           # the only window is the whole list
assert best_average([1, 1, 8], 1) == 8.0           # the best window is the last one
