def all_on_one_line(points):
    (x0, y0), (x1, y1) = points[0], points[1]
    dx, dy = x1 - x0, y1 - y0
    return all(dx * (y - y0) == dy * (x - x0) for x, y in points[2:])


# --- tests ---
assert all_on_one_line([[1, 2], [2, 4], [4, 8], [5, 10]]) is True
assert all_on_one_line([[0, 0], [1, 1], [2, 3]]) is False
assert all_on_one_line([[3, 7], [-2, 4]]) is True
assert all_on_one_line([[5, 0], [5, 9], [5, -3]]) is True
assert all_on_one_line([[0, 0], [10 ** 5, 10 ** 5 - 1], [-10 ** 5, -10 ** 5]]) is False
