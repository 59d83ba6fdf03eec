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
assert wire_the_points([[0, 0], [3, 1], [1, 4], [6, 2]]) == 13
assert wire_the_points([[0, 0], [2, 2], [3, 10], [5, 2], [7, 0]]) == 20
assert wire_the_points([[1, 1]]) == 0
assert wire_the_points([[0, 0], [0, 0]]) == 0
assert wire_the_points([[-10 ** 6, 0], [10 ** 6, 0]]) == 2 * 10 ** 6
assert wire_the_points([[0, 0], [1, 0], [2, 0], [3, 0]]) == 3
