def closest_pairs(nums):
    s = sorted(nums)
    best = min(b - a for a, b in zip(s, s[1:]))
    return [[a, b] for a, b in zip(s, s[1:]) if b - a == best]


# --- tests ---
assert closest_pairs([4, 2, 1, 3]) == [[1, 2], [2, 3], [3, 4]]
assert closest_pairs([3, 8, -10, 23, 19, -4, -14, 27]) == [[-14, -10], [19, 23], [23, 27]]
assert closest_pairs([5, -5]) == [[-5, 5]]
assert closest_pairs([1, 10, 4]) == [[1, 4]]
