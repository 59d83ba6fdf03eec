from collections import Counter


def matching_pairs(grid):
    rows = Counter(tuple(row) for row in grid)
    return sum(rows[col] for col in zip(*grid))


# --- tests ---
import random

assert matching_pairs([[4, 1, 4], [1, 5, 1], [4, 1, 4]]) == 5
assert matching_pairs([[2, 3], [1, 2]]) == 0
assert matching_pairs([[5]]) == 1
assert matching_pairs([[1, 1], [1, 1]]) == 4

rng = random.Random(1177)
for _ in range(300):
    n = rng.randint(1, 4)
    grid = [[rng.randint(1, 2) for _ in range(n)] for _ in range(n)]
    expect = sum(1 for r in range(n) for c in range(n) if all(grid[r][i] == grid[i][c] for i in range(n)))
    assert matching_pairs(grid) == expect, grid
