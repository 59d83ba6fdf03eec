from collections import Counter


def four_to_zero(a, b, c, d):
    left = Counter(x + y for x in a for y in b)
    return sum(left[-(x + y)] for x in c for y in d)


# --- tests ---
assert four_to_zero([1, 2], [-2, -1], [-1, 2], [0, 2]) == 2
assert four_to_zero([], [], [], []) == 0
assert four_to_zero([0], [0], [0], [0]) == 1
assert four_to_zero([0, 0], [0, 0], [0, 0], [0, 0]) == 16
