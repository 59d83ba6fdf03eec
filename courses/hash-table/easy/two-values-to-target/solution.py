def two_values(nums, target):
    seen = {}
    for j, x in enumerate(nums):
        if target - x in seen:
            return [seen[target - x], j]
        seen[x] = j
    return None


# --- tests ---
assert two_values([8, 2, 11, 7], 9) == [1, 3]
assert two_values([3, 3], 6) == [0, 1]
assert two_values([3, 2, 4], 6) == [1, 2]
assert two_values([-4, 10, 5], 6) == [0, 1]
assert two_values([1, 2], 5) is None
