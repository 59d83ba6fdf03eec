from collections import deque


def fewest_walls(grid):
    m, n = len(grid), len(grid[0])
    inf = float("inf")
    dist = [[inf] * n for _ in range(m)]
    dist[0][0] = 0
    dq = deque([(0, 0)])
    while dq:
        r, c = dq.popleft()
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < m and 0 <= nc < n:
                w = grid[nr][nc]
                if dist[r][c] + w < dist[nr][nc]:
                    dist[nr][nc] = dist[r][c] + w
                    if w:
                        dq.append((nr, nc))
                    else:
                        dq.appendleft((nr, nc))
    return dist[m - 1][n - 1]


# --- tests ---
assert fewest_walls([[0, 1, 1], [1, 1, 0], [1, 1, 0]]) == 2
assert fewest_walls([[0, 1, 0, 0, 0], [0, 1, 0, 1, 0], [0, 0, 0, 1, 0]]) == 0
assert fewest_walls([[0]]) == 0
assert fewest_walls([[0, 1, 1, 0]]) == 2
