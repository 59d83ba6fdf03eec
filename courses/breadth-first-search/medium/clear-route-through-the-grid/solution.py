from collections import deque


def clear_route(grid):
    n = len(grid)
    if grid[0][0] or grid[n - 1][n - 1]:
        return -1
    seen = [[False] * n for _ in range(n)]
    seen[0][0] = True
    queue = deque([(0, 0, 1)])
    while queue:
        r, c, d = queue.popleft()
        if (r, c) == (n - 1, n - 1):
            return d
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                nr, nc = r + dr, c + dc
                if 0 <= nr < n and 0 <= nc < n and not grid[nr][nc] and not seen[nr][nc]:
                    seen[nr][nc] = True
                    queue.append((nr, nc, d + 1))
    return -1


# --- tests ---
import random

assert clear_route([[0, 0, 1], [1, 0, 1], [1, 1, 0]]) == 3
assert clear_route([[0, 1, 0, 0], [0, 1, 0, 1], [0, 0, 1, 0], [1, 1, 1, 0]]) == 6
assert clear_route([[1, 0], [0, 0]]) == -1
assert clear_route([[0]]) == 1
assert clear_route([[1]]) == -1
assert clear_route([[0, 1, 1], [1, 1, 1], [1, 1, 0]]) == -1


def route_by_relaxing(grid):
    # Shortest cell counts by repeated relaxation until nothing improves.
    n, inf = len(grid), float("inf")
    best = [[inf] * n for _ in range(n)]
    if grid[0][0]:
        return -1
    best[0][0] = 1
    changed = True
    while changed:
        changed = False
        for r in range(n):
            for c in range(n):
                if grid[r][c] or best[r][c] == inf:
                    continue
                for nr in range(max(0, r - 1), min(n, r + 2)):
                    for nc in range(max(0, c - 1), min(n, c + 2)):
                        if not grid[nr][nc] and best[r][c] + 1 < best[nr][nc]:
                            best[nr][nc] = best[r][c] + 1
                            changed = True
    return -1 if best[-1][-1] == inf else best[-1][-1]


rng = random.Random(31)
for _ in range(200):
    n = rng.randint(1, 5)
    grid = [[int(rng.random() < 0.35) for _ in range(n)] for _ in range(n)]
    assert clear_route(grid) == route_by_relaxing(grid), grid
