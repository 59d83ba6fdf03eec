def majority(nums):
    candidate, count = None, 0
    for x in nums:
        if count == 0:
            candidate = x
        count += 1 if x == candidate else -1
    return candidate


# --- tests ---
assert majority([3, 2, 3]) == 3
assert majority([2, 2, 1, 1, 1, 2, 2]) == 2
assert majority([9]) == 9
assert majority([1, 5, 5, 1, 5]) == 5
