def overlap_area(a, b):
    ax1, ay1, ax2, ay2 = a
    bx1, by1, bx2, by2 = b
    width = max(0, min(ax2, bx2) - max(ax1, bx1))
    height = max(0, min(ay2, by2) - max(ay1, by1))
    return width * height


# --- tests ---
assert overlap_area((-4, -1, 2, 5), (0, 3, 6, 7)) == 4
assert overlap_area((0, 0, 3, 3), (3, 1, 5, 2)) == 0
assert overlap_area((0, 0, 2, 2), (3, 3, 5, 5)) == 0
assert overlap_area((0, 0, 10, 10), (2, 2, 3, 3)) == 1
assert overlap_area((-10 ** 5, -10 ** 5, 10 ** 5, 10 ** 5), (0, 0, 10 ** 5, 10 ** 5)) == 10 ** 10
