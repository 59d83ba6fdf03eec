def diagonal_zigzag(grid):
    m, n = len(grid), len(grid[0])
    out = []
    for d in range(m + n - 1):
        rows = range(max(0, d - n + 1), min(d, m - 1) + 1)
        line = [grid[i][d - i] for i in rows]
        out.extend(reversed(line) if d % 2 == 0 else line)
    return out


# --- tests ---
import random

cases = [
    ([[4, 7, 1, 3], [8, 2, 6, 5]], [4, 7, 8, 2, 1, 3, 6, 5]),
    ([[9, 3], [0, 6], [5, 1]], [9, 3, 0, 5, 6, 1]),
    ([[2], [8]], [2, 8]),
    ([[5]], [5]),
    ([[1, 2, 3, 4]], [1, 2, 3, 4]),
]
for grid, expected in cases:
    assert diagonal_zigzag(grid) == expected, grid


# Cross-check: sort the cells by diagonal, then by row (descending on even diagonals).
def brute(grid):
    cells = [(i + j, i if (i + j) % 2 else -i, grid[i][j])
             for i in range(len(grid)) for j in range(len(grid[0]))]
    return [v for _, _, v in sorted(cells)]


rng = random.Random(498)
for _ in range(200):
    m, n = rng.randint(1, 6), rng.randint(1, 6)
    grid = [[rng.randint(0, 99) for _ in range(n)] for _ in range(m)]
    assert diagonal_zigzag(grid) == brute(grid), grid

wide = [list(range(k * 500, (k + 1) * 500)) for k in range(40)]
assert sorted(diagonal_zigzag(wide)) == list(range(20000))
