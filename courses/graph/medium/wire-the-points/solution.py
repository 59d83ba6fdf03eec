def wire_the_points(points):
    n = len(points)
    inside = [False] * n
    dist = [float("inf")] * n
    dist[0] = 0
    total = 0
    for _ in range(n):
        u = min((i for i in range(n) if not inside[i]), key=dist.__getitem__)
        inside[u] = True
        total += dist[u]
        ux, uy = points[u]
        for v in range(n):
            if not inside[v]:
                d = abs(ux - points[v][0]) + abs(uy - points[v][1])
                if d < dist[v]:
                    dist[v] = d
    return total


# --- tests ---
import random
from itertools import combinations

assert wire_the_points([[0, 0], [3, 1], [1, 4], [6, 2]]) == 13
assert wire_the_points([[1, 1]]) == 0
for points, cost in [
    ([[-5 * 10 ** 5, 0], [5 * 10 ** 5, 0]], 10 ** 6),  # extreme coordinates
    ([[0, 0], [1, 0], [2, 0], [3, 0]], 3),             # a line: neighbours only
    ([[2, 2], [-2, 2], [-2, -2], [2, -2]], 12),         # a square: three sides
]:
    assert wire_the_points(points) == cost, points


def cheapest_by_trying(points):
    # every set of n - 1 wires that connects all points
    n = len(points)
    wires = [(abs(a[0] - b[0]) + abs(a[1] - b[1]), i, j)
             for (i, a), (j, b) in combinations(enumerate(points), 2)]
    best = None
    for chosen in combinations(wires, n - 1):
        reach, frontier = {0}, [0]
        while frontier:
            u = frontier.pop()
            for _, i, j in chosen:
                for a, b in ((i, j), (j, i)):
                    if a == u and b not in reach:
                        reach.add(b)
                        frontier.append(b)
        if len(reach) == n:
            total = sum(w for w, _, _ in chosen)
            best = total if best is None else min(best, total)
    return best


rng = random.Random(1584)
for _ in range(150):
    n = rng.randint(2, 5)
    points = rng.sample([[x, y] for x in range(-4, 5) for y in range(-4, 5)], n)
    assert wire_the_points(points) == cheapest_by_trying(points), points
