def diagonal_zigzag(grid):
    m, n = len(grid), len(grid[0])
    out = []
    for d in range(m + n - 1):
        rows = range(max(0, d - n + 1), min(d, m - 1) + 1)
        line = [grid[i][d - i] for i in rows]
        out.extend(reversed(line) if d % 2 == 0 else line)
    return out


# --- tests ---
assert diagonal_zigzag([[1, 2, 3], [4, 5, 6], [7, 8, 9]]) == [1, 2, 4, 7, 5, 3, 6, 8, 9]
assert diagonal_zigzag([[5]]) == [5]
assert diagonal_zigzag([[1, 2, 3, 4]]) == [1, 2, 3, 4]
assert diagonal_zigzag([[1], [2], [3]]) == [1, 2, 3]
assert diagonal_zigzag([[1, 2], [3, 4], [5, 6]]) == [1, 2, 3, 5, 4, 6]
