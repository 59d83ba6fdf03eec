def closest_pairs(nums):
    s = sorted(nums)
    best = min(b - a for a, b in zip(s, s[1:]))
    return [[a, b] for a, b in zip(s, s[1:]) if b - a == best]


# --- tests ---
assert closest_pairs([9, 4, 15, 7, 12, 1]) == [[7, 9]]
assert closest_pairs([-6, 2, -2, 6]) == [[-6, -2], [-2, 2], [2, 6]]
assert closest_pairs([5, -5]) == [[-5, 5]]
assert closest_pairs([1, 10, 4]) == [[1, 4]]
assert closest_pairs([10 ** 8, -10 ** 8, 0]) == [[-10 ** 8, 0], [0, 10 ** 8]]
