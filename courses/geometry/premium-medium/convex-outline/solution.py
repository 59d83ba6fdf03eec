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
assert is_convex([(0, 0), (0, 1), (1, 1), (1, 0)]) is True
assert is_convex([(0, 0), (0, 10), (10, 10), (10, 0), (5, 5)]) is False
assert is_convex([(0, 0), (1, 0), (2, 0), (1, 1)]) is True
assert is_convex([(5, 5), (0, 0), (0, 10), (10, 10), (10, 0)]) is False
assert is_convex([(0, 0), (4, 0), (4, 4), (0, 4)][::-1]) is True
