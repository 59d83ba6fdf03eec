def values_seen_twice(nums):
    twice = []
    for x in nums:
        v = abs(x)
        if nums[v - 1] < 0:
            twice.append(v)
        else:
            nums[v - 1] = -nums[v - 1]
    return sorted(twice)


# --- tests ---
assert values_seen_twice([5, 2, 4, 2, 1, 5]) == [2, 5]
assert values_seen_twice([1]) == []
assert values_seen_twice([1, 1]) == [1]
assert values_seen_twice([2, 1, 3]) == []
assert values_seen_twice([3, 3, 1, 1]) == [1, 3]
