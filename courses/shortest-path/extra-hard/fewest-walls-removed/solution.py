from collections import deque


def fewest_walls(grid):
    rows, cols = len(grid), len(grid[0])
    inf = float("inf")
    dist = [[inf] * cols for _ in range(rows)]
    dist[0][0] = 0
    queue = deque([(0, 0)])
    while queue:
        r, c = queue.popleft()
        d = dist[r][c]
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < rows and 0 <= nc < cols:
                w = grid[nr][nc]
                if d + w < dist[nr][nc]:
                    dist[nr][nc] = d + w
                    if w:
                        queue.append((nr, nc))
                    else:
                        queue.appendleft((nr, nc))
    return dist[rows - 1][cols - 1]


# --- tests ---
import heapq
import random

assert fewest_walls([[0, 1, 0, 0], [1, 1, 1, 0], [0, 0, 1, 0]]) == 1
assert fewest_walls([[0, 0, 0, 0, 0], [1, 1, 1, 1, 0], [0, 0, 0, 1, 0], [0, 1, 0, 0, 0], [0, 1, 1, 1, 0]]) == 0
for grid, walls in [
    ([[0, 0]], 0),
    ([[0, 1, 1, 1, 0]], 3),              # a single row: every wall on it
    ([[0], [1], [0]], 1),
    ([[0, 1, 1], [1, 1, 1], [1, 1, 0]], 3),
]:
    assert fewest_walls(grid) == walls, grid


def walls_by_dijkstra(grid):
    rows, cols = len(grid), len(grid[0])
    done, heap = set(), [(0, 0, 0)]
    while heap:
        d, r, c = heapq.heappop(heap)
        if (r, c) in done:
            continue
        done.add((r, c))
        if (r, c) == (rows - 1, cols - 1):
            return d
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < rows and 0 <= nc < cols and (nr, nc) not in done:
                heapq.heappush(heap, (d + grid[nr][nc], nr, nc))


rng = random.Random(2290)
for _ in range(300):
    rows, cols = rng.randint(1, 5), rng.randint(2, 5)
    grid = [[rng.randint(0, 1) for _ in range(cols)] for _ in range(rows)]
    grid[0][0] = grid[rows - 1][cols - 1] = 0
    assert fewest_walls(grid) == walls_by_dijkstra(grid), grid
