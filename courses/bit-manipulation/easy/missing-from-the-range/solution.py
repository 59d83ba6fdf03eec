def missing_from_range(nums):
    acc = len(nums)
    for i, v in enumerate(nums):
        acc ^= i ^ v
    return acc


# --- tests ---
assert missing_from_range([3, 0, 1]) == 2
assert missing_from_range([0]) == 1
assert missing_from_range([1]) == 0
assert missing_from_range([4, 0, 1, 3]) == 2
assert missing_from_range([9, 6, 4, 2, 3, 5, 7, 0, 1]) == 8
assert missing_from_range(list(range(100))) == 100
