from itertools import combinations


def is_square(p1, p2, p3, p4):
    d = sorted((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2
               for a, b in combinations((p1, p2, p3, p4), 2))
    return d[0] > 0 and d[0] == d[3] and d[4] == d[5] and d[4] == 2 * d[0]


# --- tests ---
import itertools
import random

assert is_square((3, 8), (2, 1), (-1, 5), (6, 4)) is True
assert is_square((0, 0), (2, 1), (3, 3), (1, 2)) is False
assert is_square((0, 0), (4, 0), (4, 2), (0, 2)) is False
assert is_square((2, 0), (-2, 0), (0, 2), (0, -2)) is True
assert is_square((0, 0), (0, 0), (0, 0), (0, 0)) is False


def square_by_walk(points):
    # Some order of the corners walks four equal, non-zero sides with a right angle at each corner.
    for a, b, c, d in itertools.permutations(points):
        sides = [(b[0] - a[0], b[1] - a[1]), (c[0] - b[0], c[1] - b[1]),
                 (d[0] - c[0], d[1] - c[1]), (a[0] - d[0], a[1] - d[1])]
        lengths = {x * x + y * y for x, y in sides}
        right = all(u[0] * v[0] + u[1] * v[1] == 0 for u, v in zip(sides, sides[1:] + sides[:1]))
        if len(lengths) == 1 and 0 not in lengths and right:
            return True
    return False


rng = random.Random(103)
for _ in range(300):
    if rng.random() < 0.3:                       # a random square, tilted by (dx, dy)
        x, y, dx, dy = (rng.randint(-4, 4) for _ in range(4))
        pts = [(x, y), (x + dx, y + dy), (x + dx - dy, y + dy + dx), (x - dy, y + dx)]
        rng.shuffle(pts)
    else:
        pts = [(rng.randint(-2, 2), rng.randint(-2, 2)) for _ in range(4)]
    assert is_square(*pts) == square_by_walk(pts), pts
