def longest_climb(grid):
    rows, cols = len(grid), len(grid[0])
    steps = ((1, 0), (-1, 0), (0, 1), (0, -1))
    indeg = [[0] * cols for _ in range(rows)]
    for r in range(rows):
        for c in range(cols):
            for dr, dc in steps:
                nr, nc = r + dr, c + dc
                if 0 <= nr < rows and 0 <= nc < cols and grid[nr][nc] < grid[r][c]:
                    indeg[r][c] += 1
    level = [(r, c) for r in range(rows) for c in range(cols) if indeg[r][c] == 0]
    length = 0
    while level:
        length += 1
        nxt = []
        for r, c in level:
            for dr, dc in steps:
                nr, nc = r + dr, c + dc
                if 0 <= nr < rows and 0 <= nc < cols and grid[nr][nc] > grid[r][c]:
                    indeg[nr][nc] -= 1
                    if indeg[nr][nc] == 0:
                        nxt.append((nr, nc))
        level = nxt
    return length


# --- tests ---
import random

assert longest_climb([[3, 4, 9, 1], [2, 8, 5, 0], [1, 6, 7, 2]]) == 5
assert longest_climb([[6, 6, 2, 3], [7, 1, 1, 4], [8, 9, 9, 5]]) == 6
assert longest_climb([[3]]) == 1
assert longest_climb([[7, 7, 7, 7]]) == 1                 # all equal: no step at all
assert longest_climb([[2, 3, 4], [1, 8, 5], [0, 7, 6]]) == 9   # a spiral through every cell


def brute(grid):
    rows, cols = len(grid), len(grid[0])

    def longest_from(r, c):                                # every increasing path, no memo
        best = 1
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < rows and 0 <= nc < cols and grid[nr][nc] > grid[r][c]:
                best = max(best, 1 + longest_from(nr, nc))
        return best

    return max(longest_from(r, c) for r in range(rows) for c in range(cols))


rng = random.Random(490)
for _ in range(300):
    rows, cols = rng.randint(1, 4), rng.randint(1, 4)
    grid = [[rng.randint(0, 6) for _ in range(cols)] for _ in range(rows)]
    assert longest_climb(grid) == brute(grid), grid
