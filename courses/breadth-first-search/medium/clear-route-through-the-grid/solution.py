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
assert clear_route([[0, 1], [1, 0]]) == 2
assert clear_route([[0, 0, 0], [1, 1, 0], [1, 1, 0]]) == 4
assert clear_route([[1, 0, 0], [1, 1, 0], [1, 1, 0]]) == -1
assert clear_route([[0]]) == 1
assert clear_route([[1]]) == -1
assert clear_route([[0, 1, 1], [1, 1, 1], [1, 1, 0]]) == -1
