def repeat_within_k(nums, k):
    last = {}
    for i, v in enumerate(nums):
        if v in last and i - last[v] <= k:
            return True
        last[v] = i
    return False


# --- tests ---
assert repeat_within_k([1, 2, 3, 1], 3) is True
assert repeat_within_k([1, 2, 3, 1], 2) is False
assert repeat_within_k([], 5) is False
assert repeat_within_k([1, 0, 1, 1], 1) is True
assert repeat_within_k([7, 7], 0) is False
