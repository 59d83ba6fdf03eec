def triangle_row(r):
    if r == 0:
        return [1]
    prev = triangle_row(r - 1)
    return [a + b for a, b in zip([0] + prev, prev + [0])]


# --- tests ---
assert triangle_row(3) == [1, 3, 3, 1]
assert triangle_row(0) == [1]
assert triangle_row(1) == [1, 1]
assert triangle_row(33)[16] == 1166803110
