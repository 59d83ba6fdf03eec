def walled_grid_routes(grid):
    cols = len(grid[0])
    row = [0] * cols
    row[0] = 1 if grid[0][0] == 0 else 0
    for cells in grid:
        for c in range(cols):
            if cells[c] == 1:
                row[c] = 0
            elif c > 0:
                row[c] += row[c - 1]
    return row[-1]


# --- tests ---
import random

assert walled_grid_routes([[0, 0, 0, 0], [0, 0, 1, 0], [1, 0, 0, 0]]) == 3
assert walled_grid_routes([[0, 0, 1, 0], [1, 0, 0, 0]]) == 1
assert walled_grid_routes([[1]]) == 0
assert walled_grid_routes([[0]]) == 1
assert walled_grid_routes([[0, 0], [0, 1]]) == 0          # wall on the end cell
assert walled_grid_routes([[0, 1, 0, 0]]) == 0
assert walled_grid_routes([[0]] * 6) == 1
from math import comb

assert walled_grid_routes([[0] * 70 for _ in range(70)]) == comb(138, 69)   # beyond 64 bits


def brute(grid):
    rows, cols = len(grid), len(grid[0])

    def walk(r, c):
        if r >= rows or c >= cols or grid[r][c] == 1:
            return 0
        if (r, c) == (rows - 1, cols - 1):
            return 1
        return walk(r + 1, c) + walk(r, c + 1)

    return walk(0, 0)


rng = random.Random(64)
for _ in range(300):
    rows, cols = rng.randint(1, 5), rng.randint(1, 5)
    grid = [[1 if rng.random() < 0.25 else 0 for _ in range(cols)] for _ in range(rows)]
    assert walled_grid_routes(grid) == brute(grid), grid
