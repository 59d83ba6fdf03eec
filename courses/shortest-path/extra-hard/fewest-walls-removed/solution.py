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
assert fewest_walls([[0, 1, 1], [1, 1, 0], [1, 1, 0]]) == 2
assert fewest_walls([[0, 1, 0, 0, 0], [0, 1, 0, 1, 0], [0, 0, 0, 1, 0]]) == 0
assert fewest_walls([[0, 0]]) == 0
assert fewest_walls([[0, 1, 1, 1, 0]]) == 3
