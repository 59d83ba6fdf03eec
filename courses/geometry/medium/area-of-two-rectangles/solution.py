def area_of_two(a, b):
    ax1, ay1, ax2, ay2 = a
    bx1, by1, bx2, by2 = b
    w = max(0, min(ax2, bx2) - max(ax1, bx1))
    h = max(0, min(ay2, by2) - max(ay1, by1))
    return (ax2 - ax1) * (ay2 - ay1) + (bx2 - bx1) * (by2 - by1) - w * h


# --- tests ---
assert area_of_two((-3, 0, 3, 4), (0, -1, 9, 2)) == 45
assert area_of_two((0, 0, 2, 2), (2, 0, 4, 2)) == 8
assert area_of_two((0, 0, 1, 1), (5, 5, 6, 6)) == 2
assert area_of_two((0, 0, 4, 4), (1, 1, 2, 2)) == 16
assert area_of_two((-10 ** 4, -10 ** 4, 10 ** 4, 10 ** 4), (-10 ** 4, -10 ** 4, 10 ** 4, 10 ** 4)) == 4 * 10 ** 8
