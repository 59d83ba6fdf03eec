def paint_row(cost):
    r = g = b = 0
    for cr, cg, cb in cost:
        r, g, b = cr + min(g, b), cg + min(r, b), cb + min(r, g)
    return min(r, g, b)


# --- tests ---
assert paint_row([[17, 2, 17], [16, 16, 5], [14, 3, 19]]) == 10
assert paint_row([[7, 6, 2]]) == 2
assert paint_row([]) == 0
assert paint_row([[1, 20, 20], [1, 20, 20]]) == 21
assert paint_row([[5, 5, 5]] * 4) == 20
