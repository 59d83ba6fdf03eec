from collections import deque


def nearest_exit(maze, entrance):
    m, n = len(maze), len(maze[0])
    seen = {tuple(entrance)}
    queue = deque([(entrance[0], entrance[1], 0)])
    while queue:
        r, c, d = queue.popleft()
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < m and 0 <= nc < n and maze[nr][nc] == "." and (nr, nc) not in seen:
                if nr in (0, m - 1) or nc in (0, n - 1):
                    return d + 1
                seen.add((nr, nc))
                queue.append((nr, nc, d + 1))
    return -1


# --- tests ---
assert nearest_exit(["++.+", "...+", "+++."], (1, 2)) == 1
assert nearest_exit(["+++", "...", "+++"], (1, 0)) == 2
assert nearest_exit([".+"], (0, 0)) == -1
assert nearest_exit(["."], (0, 0)) == -1
