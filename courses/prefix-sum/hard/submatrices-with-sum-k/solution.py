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
import random

cases = [([[2, -2, 1], [-1, 1, 0]], 0, 6), ([[1, 2], [3, 4]], 10, 1), ([[3]], 3, 1), ([[5]], 4, 0),
         ([[0, 0], [0, 0]], 0, 9)]
for grid, k, expected in cases:
    assert submatrices_with_sum(grid, k) == expected, (grid, k)


def brute(g, k):
    m, n = len(g), len(g[0])
    return sum(1 for r1 in range(m) for r2 in range(r1, m) for c1 in range(n) for c2 in range(c1, n)
               if sum(g[r][c] for r in range(r1, r2 + 1) for c in range(c1, c2 + 1)) == k)


rng = random.Random(1074)
for _ in range(150):
    m, n = rng.randint(1, 4), rng.randint(1, 4)
    g = [[rng.randint(-2, 2) for _ in range(n)] for _ in range(m)]
    k = rng.randint(-3, 3)
    assert submatrices_with_sum(g, k) == brute(g, k), (g, k)

# An 80 × 80 grid of zeros: every one of the (80·81/2)^2 rectangles counts.
assert submatrices_with_sum([[0] * 80 for _ in range(80)], 0) == (80 * 81 // 2) ** 2
