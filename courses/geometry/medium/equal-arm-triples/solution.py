from collections import Counter


def equal_arm_triples(points):
    total = 0
    for xi, yi in points:
        d = Counter((xi - x) ** 2 + (yi - y) ** 2 for x, y in points)
        total += sum(m * (m - 1) for m in d.values())
    return total


# --- tests ---
import random

assert equal_arm_triples([[0, 0], [3, 4], [-3, 4], [5, 0]]) == 6
assert equal_arm_triples([[2, 2], [2, 5], [5, 2], [5, 5]]) == 8
assert equal_arm_triples([[0, 0], [1, 0], [3, 0]]) == 0
assert equal_arm_triples([[7, -7]]) == 0
assert equal_arm_triples([[0, 0], [1, 0], [0, 1], [-1, 0]]) == 8


def d2(a, b):
    return (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2


rng = random.Random(102)
for _ in range(150):
    pts = [list(p) for p in {(rng.randint(-3, 3), rng.randint(-3, 3)) for _ in range(rng.randint(1, 8))}]
    n = len(pts)
    expected = sum(1 for i in range(n) for j in range(n) for k in range(n)
                   if len({i, j, k}) == 3 and d2(pts[i], pts[j]) == d2(pts[i], pts[k]))
    assert equal_arm_triples(pts) == expected, pts
