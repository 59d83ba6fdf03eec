def divisible_stretches(nums, k):
    seen = [0] * k
    seen[0] = 1
    running = 0
    total = 0
    for x in nums:
        running = (running + x) % k
        total += seen[running]
        seen[running] += 1
    return total


# --- tests ---
assert divisible_stretches([4, 5, 0, -2, -3, 1], 5) == 7
assert divisible_stretches([5], 9) == 0
assert divisible_stretches([0, 0], 3) == 3
assert divisible_stretches([-1, 1], 2) == 1
assert divisible_stretches([3, 3, 3], 3) == 6
