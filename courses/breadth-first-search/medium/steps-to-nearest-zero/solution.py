from collections import deque


def steps_to_nearest_zero(grid):
    rows, cols = len(grid), len(grid[0])
    dist = [[None] * cols for _ in range(rows)]
    queue = deque()
    for r in range(rows):
        for c in range(cols):
            if grid[r][c] == 0:
                dist[r][c] = 0
                queue.append((r, c))
    while queue:
        r, c = queue.popleft()
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < rows and 0 <= nc < cols and dist[nr][nc] is None:
                dist[nr][nc] = dist[r][c] + 1
                queue.append((nr, nc))
    return dist


# --- tests ---
import random

assert steps_to_nearest_zero([[1, 1, 0, 1], [1, 1, 1, 1], [0, 1, 1, 1]]) == [
    [2, 1, 0, 1], [1, 2, 1, 2], [0, 1, 2, 3]]
assert steps_to_nearest_zero([[1], [1], [0]]) == [[2], [1], [0]]
assert steps_to_nearest_zero([[0]]) == [[0]]
assert steps_to_nearest_zero([[0, 1, 0], [1, 1, 1]]) == [[0, 1, 0], [1, 2, 1]]

# With no walls, the step count to a cell is its row distance plus its column distance.
rng = random.Random(33)
for _ in range(300):
    rows, cols = rng.randint(1, 5), rng.randint(1, 5)
    grid = [[int(rng.random() < 0.7) for _ in range(cols)] for _ in range(rows)]
    grid[rng.randrange(rows)][rng.randrange(cols)] = 0
    zeros = [(r, c) for r in range(rows) for c in range(cols) if grid[r][c] == 0]
    expected = [[min(abs(r - zr) + abs(c - zc) for zr, zc in zeros) for c in range(cols)]
                for r in range(rows)]
    assert steps_to_nearest_zero(grid) == expected, grid
