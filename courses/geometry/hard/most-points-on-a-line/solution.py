from math import gcd


def most_on_a_line(points):
    n = len(points)
    if n <= 2:
        return n
    best = 1
    for i in range(n):
        counts = {}
        x1, y1 = points[i]
        for j in range(i + 1, n):
            dx, dy = points[j][0] - x1, points[j][1] - y1
            g = gcd(dx, dy)
            dx, dy = dx // g, dy // g
            if dx < 0 or (dx == 0 and dy < 0):
                dx, dy = -dx, -dy
            counts[(dx, dy)] = counts.get((dx, dy), 0) + 1
        if counts:
            best = max(best, 1 + max(counts.values()))
    return best


# --- tests ---
import random

assert most_on_a_line([(2, 6), (4, 0), (0, 0), (3, 5), (-1, -3), (2, 1), (1, 3)]) == 4
assert most_on_a_line([(0, 1), (2, 2), (4, 3), (1, 0), (6, 4), (3, 3)]) == 4
assert most_on_a_line([(5, -2), (5, 7), (5, 0), (-1, 3)]) == 3
assert most_on_a_line([(4, 4)]) == 1
assert most_on_a_line([(0, 0), (1, 1)]) == 2
assert most_on_a_line([(3, 3), (1, 4), (5, 2)]) == 3          # directions (-2, 1) and (2, -1)
assert most_on_a_line([(0, 0), (100000, 99999), (100000, 100000)]) == 2


def line_by_pairs(points):
    best = min(len(points), 2)
    for i, (ax, ay) in enumerate(points):
        for bx, by in points[i + 1:]:
            on = sum(1 for cx, cy in points if (bx - ax) * (cy - ay) == (by - ay) * (cx - ax))
            best = max(best, on)
    return best


rng = random.Random(105)
for _ in range(200):
    pts = list({(rng.randint(-4, 4), rng.randint(-4, 4)) for _ in range(rng.randint(1, 9))})
    assert most_on_a_line(pts) == line_by_pairs(pts), pts
