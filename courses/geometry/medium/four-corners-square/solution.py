from itertools import combinations


def is_square(p1, p2, p3, p4):
    d = sorted((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2
               for a, b in combinations((p1, p2, p3, p4), 2))
    return d[0] > 0 and d[0] == d[3] and d[4] == d[5] and d[4] == 2 * d[0]


# --- tests ---
assert is_square((0, 0), (1, 1), (1, 0), (0, 1)) is True
assert is_square((0, 0), (2, 1), (3, 3), (1, 2)) is False
assert is_square((1, 0), (-1, 0), (0, 1), (0, -1)) is True
assert is_square((0, 0), (0, 0), (0, 0), (0, 0)) is False
assert is_square((0, 0), (2, 0), (2, 1), (0, 1)) is False
