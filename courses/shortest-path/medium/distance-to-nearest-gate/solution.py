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
import random

assert gate_distances([".#G", "...", "G#."]) == [[2, -1, 0], [1, 2, 1], [0, -1, 2]]
assert gate_distances(["G.#.", ".#.."]) == [[0, 1, -1, -1], [1, -1, -1, -1]]
assert gate_distances(["."]) == [[-1]]
assert gate_distances(["G"]) == [[0]]
assert gate_distances(["G..#."]) == [[0, 1, 2, -1, -1]]
assert gate_distances(["G...G"]) == [[0, 1, 2, 1, 0]]     # two gates meet in the middle


def distances_per_cell(grid):
    # a separate BFS from every open cell until it meets a gate
    m, n = len(grid), len(grid[0])
    out = [[-1] * n for _ in range(m)]
    for i in range(m):
        for j in range(n):
            if grid[i][j] == "#":
                continue
            seen, frontier, d = {(i, j)}, [(i, j)], 0
            while frontier and all(grid[r][c] != "G" for r, c in frontier):
                nxt = []
                for r, c in frontier:
                    for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                        if 0 <= nr < m and 0 <= nc < n and grid[nr][nc] != "#" and (nr, nc) not in seen:
                            seen.add((nr, nc))
                            nxt.append((nr, nc))
                frontier, d = nxt, d + 1
            if frontier:
                out[i][j] = d
    return out


rng = random.Random(286)
for _ in range(200):
    m, n = rng.randint(1, 5), rng.randint(1, 5)
    grid = ["".join(rng.choice("..#G") for _ in range(n)) for _ in range(m)]
    assert gate_distances(grid) == distances_per_cell(grid), grid
