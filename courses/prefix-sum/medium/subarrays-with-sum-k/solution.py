def count_subarrays(nums, k):
    count = {0: 1}
    running = 0
    total = 0
    for x in nums:
        running += x
        total += count.get(running - k, 0)
        count[running] = count.get(running, 0) + 1
    return total


# --- tests ---
assert count_subarrays([1, 1, 1], 2) == 2
assert count_subarrays([3, -3, 3, -3], 0) == 4
assert count_subarrays([5], 5) == 1
assert count_subarrays([5], 4) == 0
assert count_subarrays([0, 0, 0], 0) == 6
assert count_subarrays([1, 2, 3], 3) == 2
