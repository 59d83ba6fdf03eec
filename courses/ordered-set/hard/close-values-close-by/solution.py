def close_values(nums, k, t):
    width = t + 1
    buckets = {}
    for i, x in enumerate(nums):
        b = x // width
        if b in buckets:
            return True
        if b - 1 in buckets and x - buckets[b - 1] <= t:
            return True
        if b + 1 in buckets and buckets[b + 1] - x <= t:
            return True
        buckets[b] = x
        if i >= k:
            del buckets[nums[i - k] // width]
    return False


# --- tests ---
assert close_values([1, 5, 9, 1, 5, 9], 2, 3) is False
assert close_values([1, 2, 3, 1], 3, 0) is True
assert close_values([1, 0, 1, 1], 1, 2) is True
assert close_values([-3, 3], 1, 6) is True
assert close_values([-3, 3], 1, 5) is False
assert close_values([10, 100, 10], 1, 0) is False
