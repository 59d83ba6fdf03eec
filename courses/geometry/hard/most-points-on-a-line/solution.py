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
assert most_on_a_line([(1, 1), (2, 2), (3, 3)]) == 3
assert most_on_a_line([(1, 1), (3, 2), (5, 3), (4, 1), (2, 3), (1, 4)]) == 4
assert most_on_a_line([(0, 0)]) == 1
assert most_on_a_line([(0, 0), (0, 5), (0, -3), (1, 1)]) == 3
assert most_on_a_line([(0, 0), (10000, 9999), (10000, 10000)]) == 2
