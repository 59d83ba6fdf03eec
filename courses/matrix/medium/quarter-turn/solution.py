def quarter_turn(m):
    n = len(m)
    for r in range(n):
        for c in range(r + 1, n):
            m[r][c], m[c][r] = m[c][r], m[r][c]
    for row in m:
        row.reverse()
    return m


# --- tests ---
assert quarter_turn([[1, 2, 3], [4, 5, 6], [7, 8, 9]]) == [[7, 4, 1], [8, 5, 2], [9, 6, 3]]
assert quarter_turn([[1, 2], [3, 4]]) == [[3, 1], [4, 2]]
assert quarter_turn([[5]]) == [[5]]
four = [[r * 4 + c for c in range(4)] for r in range(4)]
assert quarter_turn(quarter_turn(quarter_turn(quarter_turn([row[:] for row in four])))) == four
