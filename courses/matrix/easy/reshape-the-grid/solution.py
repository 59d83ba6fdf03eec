def reshape(grid, r, c):
    m, n = len(grid), len(grid[0])
    if r * c != m * n:
        return grid
    out = [[0] * c for _ in range(r)]
    for k in range(m * n):
        out[k // c][k % c] = grid[k // n][k % n]
    return out


# --- tests ---
import random

grid = [[6, 1, 9], [2, 8, 5]]
cases = [
    (grid, 3, 2, [[6, 1], [9, 2], [8, 5]]),
    (grid, 4, 2, grid),                        # wrong cell count: unchanged
    ([[3], [7], [0], [4]], 2, 2, [[3, 7], [0, 4]]),
    (grid, 1, 6, [[6, 1, 9, 2, 8, 5]]),
    (grid, 6, 1, [[6], [1], [9], [2], [8], [5]]),
    ([[7]], 1, 1, [[7]]),
]
for g, r, c, expected in cases:
    assert reshape(g, r, c) == expected, (g, r, c)

# Cross-check: flatten, then cut into rows of c.
rng = random.Random(566)
for _ in range(200):
    m, n = rng.randint(1, 5), rng.randint(1, 5)
    g = [[rng.randint(-9, 9) for _ in range(n)] for _ in range(m)]
    r, c = rng.randint(1, 8), rng.randint(1, 8)
    flat = [v for row in g for v in row]
    expected = [flat[k * c:(k + 1) * c] for k in range(r)] if r * c == m * n else g
    assert reshape(g, r, c) == expected, (g, r, c)

# A reshape does not change the input grid.
original = [[6, 1, 9], [2, 8, 5]]
reshape(original, 3, 2)
assert original == [[6, 1, 9], [2, 8, 5]]
