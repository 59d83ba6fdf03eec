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
assert minutes_to_spoil([[2, 1, 1], [1, 1, 0], [0, 1, 1]]) == 4
assert minutes_to_spoil([[0, 2]]) == 0
assert minutes_to_spoil([[2, 1, 1], [0, 1, 1], [1, 0, 1]]) == -1
assert minutes_to_spoil([[1]]) == -1
assert minutes_to_spoil([[2, 1, 1, 2]]) == 1
