from collections import Counter


def equal_arm_triples(points):
    total = 0
    for xi, yi in points:
        d = Counter((xi - x) ** 2 + (yi - y) ** 2 for x, y in points)
        total += sum(m * (m - 1) for m in d.values())
    return total


# --- tests ---
assert equal_arm_triples([[0, 0], [1, 0], [2, 0]]) == 2
assert equal_arm_triples([[0, 0], [1, 0], [0, 1], [-1, 0]]) == 8
assert equal_arm_triples([[1, 1]]) == 0
pts = [[0, 0], [3, 4], [5, 0], [0, 5], [4, 3], [-3, -4]]
d2 = lambda a, b: (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2
assert equal_arm_triples(pts) == sum(1 for i in range(6) for j in range(6) for k in range(6)
                                     if len({i, j, k}) == 3 and d2(pts[i], pts[j]) == d2(pts[i], pts[k]))
