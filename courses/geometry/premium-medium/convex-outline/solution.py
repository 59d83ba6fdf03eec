def is_convex(points):
    n = len(points)
    sign = 0
    for i in range(n):
        (ax, ay), (bx, by), (cx, cy) = points[i], points[(i + 1) % n], points[(i + 2) % n]
        cross = (bx - ax) * (cy - by) - (by - ay) * (cx - bx)
        if cross:
            if sign == 0:
                sign = 1 if cross > 0 else -1
            elif (cross > 0) != (sign > 0):
                return False
    return True


# --- tests ---
import math
import random

assert is_convex([(1, 0), (4, 1), (5, 4), (2, 5), (0, 2)]) is True
assert is_convex([(0, 0), (6, 0), (6, 6), (3, 2), (0, 6)]) is False
assert is_convex([(0, 0), (2, 0), (4, 0), (4, 3)]) is True
assert is_convex([(3, 2), (0, 6), (0, 0), (6, 0), (6, 6)]) is False
assert is_convex([(0, 0), (4, 0), (4, 4), (0, 4)][::-1]) is True


def convex_by_edges(points):
    # Convex exactly when, for every edge, no vertex lies strictly on each side of its line.
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        sides = {(bx - ax) * (py - ay) - (by - ay) * (px - ax) > 0 for px, py in points
                 if (bx - ax) * (py - ay) - (by - ay) * (px - ax) != 0}
        if len(sides) > 1:
            return False
    return True


rng = random.Random(107)
for _ in range(300):
    # A simple polygon: distinct points sorted by angle around an inner point.
    pts = list({(rng.randint(-6, 6), rng.randint(-6, 6)) for _ in range(rng.randint(3, 8))})
    cx = sum(x for x, _ in pts) / len(pts) + 0.01
    cy = sum(y for _, y in pts) / len(pts) + 0.013
    pts.sort(key=lambda p: math.atan2(p[1] - cy, p[0] - cx))
    if len(pts) < 3:
        continue
    assert is_convex(pts) == convex_by_edges(pts), pts
