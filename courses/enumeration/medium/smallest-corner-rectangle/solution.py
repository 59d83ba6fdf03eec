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
assert smallest_corner_rectangle([[2, 1], [2, 4], [5, 1], [5, 4], [3, 3]]) == 9
assert smallest_corner_rectangle([[0, 0], [1, 1], [2, 0]]) == 0
assert smallest_corner_rectangle([[5, 5]]) == 0
assert smallest_corner_rectangle([[0, 0], [0, 4], [6, 0], [6, 4], [2, 0], [2, 4]]) == 8
assert smallest_corner_rectangle([[0, 0], [0, 40000], [40000, 0], [40000, 40000]]) == 40000 ** 2
