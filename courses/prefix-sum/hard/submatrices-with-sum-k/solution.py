from collections import Counter


def submatrices_with_sum(grid, k):
    m, n = len(grid), len(grid[0])
    total = 0
    for top in range(m):
        cols = [0] * n
        for bottom in range(top, m):
            for j in range(n):
                cols[j] += grid[bottom][j]
            seen = Counter({0: 1})
            running = 0
            for c in cols:
                running += c
                total += seen[running - k]
                seen[running] += 1
    return total


# --- tests ---
assert submatrices_with_sum([[0, 1, 0], [1, 1, 1], [0, 1, 0]], 0) == 4
assert submatrices_with_sum([[1, -1], [-1, 1]], 0) == 5
assert submatrices_with_sum([[5]], 5) == 1
assert submatrices_with_sum([[5]], 4) == 0
assert submatrices_with_sum([[0, 0], [0, 0]], 0) == 9
