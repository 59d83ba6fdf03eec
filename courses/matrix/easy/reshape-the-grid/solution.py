def reshape(grid, r, c):
    m, n = len(grid), len(grid[0])
    if r * c != m * n:
        return grid
    out = [[0] * c for _ in range(r)]
    for k in range(m * n):
        out[k // c][k % c] = grid[k // n][k % n]
    return out


# --- tests ---
assert reshape([[1, 2], [3, 4]], 1, 4) == [[1, 2, 3, 4]]
assert reshape([[1, 2], [3, 4]], 3, 1) == [[1, 2], [3, 4]]
assert reshape([[1, 2, 3], [4, 5, 6]], 3, 2) == [[1, 2], [3, 4], [5, 6]]
assert reshape([[7]], 1, 1) == [[7]]
