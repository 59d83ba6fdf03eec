def shortest_reaching(t, nums):
    best = len(nums) + 1
    total = left = 0
    for right, v in enumerate(nums):
        total += v
        while total >= t:
            best = min(best, right - left + 1)
            total -= nums[left]
            left += 1
    return best if best <= len(nums) else 0


# --- tests ---
assert shortest_reaching(7, [2, 3, 1, 2, 4, 3]) == 2
assert shortest_reaching(11, [1, 1, 1]) == 0
assert shortest_reaching(4, [1, 4, 4]) == 1
assert shortest_reaching(15, [1, 2, 3, 4, 5]) == 5
assert shortest_reaching(5, [1, 1, 1, 1, 10]) == 1
