import heapq


def nearest_k(points, k):
    return heapq.nsmallest(k, points, key=lambda p: (p[0] * p[0] + p[1] * p[1], p[0], p[1]))


# --- tests ---
import random

assert nearest_k([(4, -1), (-2, 3), (1, 1), (0, -4)], 2) == [(1, 1), (-2, 3)]
assert nearest_k([(3, 0), (0, -3), (-3, 0)], 2) == [(-3, 0), (0, -3)]
assert nearest_k([(0, 0)], 1) == [(0, 0)]
assert nearest_k([(1, 0), (0, 1), (-1, 0)], 3) == [(-1, 0), (0, 1), (1, 0)]

rng = random.Random(104)
for _ in range(200):
    pts = [(rng.randint(-4, 4), rng.randint(-4, 4)) for _ in range(rng.randint(1, 10))]
    k = rng.randint(1, len(pts))
    assert nearest_k(pts, k) == sorted(pts, key=lambda p: (p[0] ** 2 + p[1] ** 2, p))[:k]
