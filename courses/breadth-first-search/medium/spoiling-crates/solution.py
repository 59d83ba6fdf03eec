from collections import deque


def minutes_to_spoil(grid):
    grid = [row[:] for row in grid]
    rows, cols = len(grid), len(grid[0])
    queue = deque()
    fresh = 0
    for r in range(rows):
        for c in range(cols):
            if grid[r][c] == 2:
                queue.append((r, c))
            elif grid[r][c] == 1:
                fresh += 1
    minutes = 0
    while fresh and queue:
        minutes += 1
        for _ in range(len(queue)):
            r, c = queue.popleft()
            for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if 0 <= nr < rows and 0 <= nc < cols and grid[nr][nc] == 1:
                    grid[nr][nc] = 2
                    fresh -= 1
                    queue.append((nr, nc))
    return minutes if fresh == 0 else -1


# --- tests ---
import random

assert minutes_to_spoil([[1, 1, 0, 2], [0, 1, 1, 1], [1, 1, 0, 1]]) == 5
assert minutes_to_spoil([[2, 0, 1]]) == -1
assert minutes_to_spoil([[2, 1, 1, 1, 2]]) == 2
assert minutes_to_spoil([[0, 2, 0]]) == 0
assert minutes_to_spoil([[1]]) == -1
assert minutes_to_spoil([[2, 1, 1, 2]]) == 1


def spoil_minute_by_minute(grid):
    grid = [row[:] for row in grid]
    minutes = 0
    while True:
        fresh = [(r, c) for r, row in enumerate(grid) for c, v in enumerate(row) if v == 1]
        if not fresh:
            return minutes
        turning = [(r, c) for r, c in fresh
                   if any(0 <= r + dr < len(grid) and 0 <= c + dc < len(grid[0])
                          and grid[r + dr][c + dc] == 2
                          for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
        if not turning:
            return -1
        for r, c in turning:
            grid[r][c] = 2
        minutes += 1


rng = random.Random(32)
for _ in range(300):
    rows, cols = rng.randint(1, 5), rng.randint(1, 5)
    grid = [[rng.choice((0, 1, 1, 1, 2)) for _ in range(cols)] for _ in range(rows)]
    assert minutes_to_spoil(grid) == spoil_minute_by_minute(grid), grid
