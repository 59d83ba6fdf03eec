def smallest_corner_rectangle(points):
    pts = set(map(tuple, points))
    best = float("inf")
    for a in range(len(points)):
        x1, y1 = points[a]
        for b in range(a + 1, len(points)):
            x2, y2 = points[b]
            if x1 != x2 and y1 != y2 and (x1, y2) in pts and (x2, y1) in pts:
                best = min(best, abs(x1 - x2) * abs(y1 - y2))
    return 0 if best == float("inf") else best


# --- tests ---
import random

assert smallest_corner_rectangle([[2, 1], [6, 1], [2, 4], [6, 4], [2, 9], [6, 9], [4, 4], [4, 9], [5, 7]]) == 10
assert smallest_corner_rectangle([[7, 2], [1, 2], [7, 9], [1, 9], [4, 2], [4, 9], [3, 5]]) == 21
assert smallest_corner_rectangle([[0, 3], [5, 3], [5, 0], [2, 1]]) == 0
assert smallest_corner_rectangle([[5, 5]]) == 0
assert smallest_corner_rectangle([[0, 0], [0, 50000], [50000, 0], [50000, 50000]]) == 50000 ** 2


def brute(points):
    # Every pair of x values and every pair of y values, all four corners present.
    pts = set(map(tuple, points))
    xs, ys = sorted({x for x, _ in pts}), sorted({y for _, y in pts})
    areas = [(x2 - x1) * (y2 - y1)
             for i, x1 in enumerate(xs) for x2 in xs[i + 1:]
             for j, y1 in enumerate(ys) for y2 in ys[j + 1:]
             if {(x1, y1), (x1, y2), (x2, y1), (x2, y2)} <= pts]
    return min(areas, default=0)


rng = random.Random(7342)
for _ in range(200):
    cells = [(x, y) for x in range(5) for y in range(5)]
    points = [list(p) for p in rng.sample(cells, rng.randint(1, 12))]
    assert smallest_corner_rectangle(points) == brute(points), points
