def longest_rising(grid):
    m, n = len(grid), len(grid[0])
    best = [[1] * n for _ in range(m)]
    cells = sorted(((grid[i][j], i, j) for i in range(m) for j in range(n)), reverse=True)
    for value, i, j in cells:
        for r, c in ((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1)):
            if 0 <= r < m and 0 <= c < n and grid[r][c] > value:
                best[i][j] = max(best[i][j], best[r][c] + 1)
    return max(max(row) for row in best)


# --- tests ---
assert longest_rising([[9, 9, 4], [6, 6, 8], [2, 1, 1]]) == 4
assert longest_rising([[3, 4, 5], [3, 2, 6], [2, 2, 1]]) == 4
assert longest_rising([[1]]) == 1
assert longest_rising([[7, 7], [7, 7]]) == 1
assert longest_rising([[1, 2, 3, 4, 5]]) == 5
