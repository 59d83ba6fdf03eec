from collections import deque


def gate_distances(grid):
    m, n = len(grid), len(grid[0])
    dist = [[-1] * n for _ in range(m)]
    queue = deque()
    for i in range(m):
        for j in range(n):
            if grid[i][j] == "G":
                dist[i][j] = 0
                queue.append((i, j))
    while queue:
        r, c = queue.popleft()
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < m and 0 <= nc < n and grid[nr][nc] == "." and dist[nr][nc] < 0:
                dist[nr][nc] = dist[r][c] + 1
                queue.append((nr, nc))
    return dist


# --- tests ---
assert gate_distances([".#G", "...", "G#."]) == [[2, -1, 0], [1, 2, 1], [0, -1, 2]]
assert gate_distances(["."]) == [[-1]]
assert gate_distances(["G"]) == [[0]]
assert gate_distances(["G..#."]) == [[0, 1, 2, -1, -1]]
