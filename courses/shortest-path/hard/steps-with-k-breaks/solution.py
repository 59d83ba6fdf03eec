from collections import deque


def steps_with_breaks(grid, k):
    m, n = len(grid), len(grid[0])
    if k >= m + n - 2:
        return m + n - 2
    seen = {(0, 0, k)}
    queue = deque([(0, 0, k, 0)])
    while queue:
        r, c, left, steps = queue.popleft()
        if (r, c) == (m - 1, n - 1):
            return steps
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < m and 0 <= nc < n:
                remain = left - grid[nr][nc]
                if remain >= 0 and (nr, nc, remain) not in seen:
                    seen.add((nr, nc, remain))
                    queue.append((nr, nc, remain, steps + 1))
    return -1


# --- tests ---
import random

grid = [[0, 1, 1, 0, 0, 0], [0, 1, 0, 0, 1, 0], [0, 1, 0, 1, 0, 0], [0, 0, 0, 1, 1, 0]]
assert steps_with_breaks(grid, 1) == 10
assert steps_with_breaks(grid, 0) == 14
assert steps_with_breaks(grid, 2) == 8          # two breaks already allow a straight route
assert steps_with_breaks([[0, 1], [1, 0]], 0) == -1
for g, k, steps in [
    ([[0]], 0, 0),
    ([[0, 1, 0]], 0, -1),
    ([[0, 1, 0]], 1, 2),
    ([[0, 1, 0]], 5, 2),                       # the shortcut
    ([[0, 1, 1], [1, 1, 0], [1, 1, 0]], 1, -1),
]:
    assert steps_with_breaks(g, k) == steps, (g, k)

# Reaching a cell first with fewer breaks left must not block a later, richer arrival: (1, 1) is
# first reached from (1, 0) with no break left; only the arrival from (0, 1) can still finish.
trap = [[0, 0], [1, 1], [1, 1], [1, 0]]
assert steps_with_breaks(trap, 2) == 4


def steps_by_search(g, k):
    # Dijkstra-free brute force: breadth-first over (cell, walls used) without any shortcut
    m, n = len(g), len(g[0])
    frontier, seen, steps = {(0, 0, 0)}, {(0, 0, 0)}, 0
    while frontier:
        if any((r, c) == (m - 1, n - 1) for r, c, _ in frontier):
            return steps
        nxt = set()
        for r, c, used in frontier:
            for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if 0 <= nr < m and 0 <= nc < n and used + g[nr][nc] <= k:
                    state = (nr, nc, used + g[nr][nc])
                    if state not in seen:
                        seen.add(state)
                        nxt.add(state)
        frontier, steps = nxt, steps + 1
    return -1


rng = random.Random(1293)
for _ in range(300):
    m, n = rng.randint(1, 5), rng.randint(1, 5)
    g = [[rng.choice([0, 0, 1]) for _ in range(n)] for _ in range(m)]
    g[0][0] = g[m - 1][n - 1] = 0
    k = rng.randint(0, 4)
    assert steps_with_breaks(g, k) == steps_by_search(g, k), (g, k)
