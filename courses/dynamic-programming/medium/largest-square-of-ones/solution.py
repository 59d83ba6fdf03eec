def largest_square_of_ones(grid):
    cols = len(grid[0])
    side = [0] * (cols + 1)             # side[c + 1] for column c; side[0] stays 0
    best = 0
    for cells in grid:
        up_left = 0                     # side of the cell up-left of the current one
        for c in range(cols):
            up = side[c + 1]
            if cells[c] == 1:
                side[c + 1] = 1 + min(up, side[c], up_left)
                best = max(best, side[c + 1])
            else:
                side[c + 1] = 0
            up_left = up
    return best * best


# --- tests ---
import random

assert largest_square_of_ones([[1, 0, 1, 1, 1], [1, 1, 1, 1, 1], [0, 1, 1, 1, 0], [1, 1, 1, 1, 1]]) == 9
assert largest_square_of_ones([[1, 0, 1], [1, 1, 1]]) == 1
assert largest_square_of_ones([[0, 1], [1, 1]]) == 1
assert largest_square_of_ones([[0, 0, 0]]) == 0
assert largest_square_of_ones([[1]]) == 1
assert largest_square_of_ones([[1, 1, 1, 1]]) == 1                # a row cannot hold a 2 × 2
assert largest_square_of_ones([[1] * 4 for _ in range(3)]) == 9   # limited by the rows


def brute(grid):
    rows, cols, best = len(grid), len(grid[0]), 0
    for r in range(rows):
        for c in range(cols):
            k = 1
            while r + k <= rows and c + k <= cols and all(
                    grid[i][j] == 1 for i in range(r, r + k) for j in range(c, c + k)):
                best = max(best, k * k)
                k += 1
    return best


rng = random.Random(164)
for _ in range(300):
    rows, cols = rng.randint(1, 6), rng.randint(1, 6)
    density = rng.choice((0.5, 0.8, 0.95))
    grid = [[1 if rng.random() < density else 0 for _ in range(cols)] for _ in range(rows)]
    assert largest_square_of_ones(grid) == brute(grid), grid
