def rising_water(grid):
    n = len(grid)
    parent = list(range(n * n))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    where = [0] * (n * n)
    for r in range(n):
        for c in range(n):
            where[grid[r][c]] = (r, c)
    flooded = [[False] * n for _ in range(n)]
    for t in range(n * n):
        r, c = where[t]
        flooded[r][c] = True
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < n and 0 <= nc < n and flooded[nr][nc]:
                parent[find(r * n + c)] = find(nr * n + nc)
        if flooded[0][0] and flooded[n - 1][n - 1] and find(0) == find(n * n - 1):
            return t
    return n * n - 1


# --- tests ---
import heapq
import random

assert rising_water([[3, 0], [1, 2]]) == 3
assert rising_water([[0, 7, 6], [1, 8, 5], [2, 3, 4]]) == 4
for grid, t in [([[0]], 0), ([[0, 3], [1, 2]], 2), ([[3, 2], [0, 1]], 3)]:
    assert rising_water(grid) == t, grid


def rising_by_dijkstra(grid):
    # the least possible highest elevation on a route between the corners
    n = len(grid)
    best = {(0, 0): grid[0][0]}
    heap = [(grid[0][0], 0, 0)]
    while heap:
        h, r, c = heapq.heappop(heap)
        if (r, c) == (n - 1, n - 1):
            return h
        if h > best[(r, c)]:
            continue
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < n and 0 <= nc < n:
                nh = max(h, grid[nr][nc])
                if nh < best.get((nr, nc), float("inf")):
                    best[(nr, nc)] = nh
                    heapq.heappush(heap, (nh, nr, nc))


rng = random.Random(778)
for _ in range(300):
    n = rng.randint(1, 5)
    cells = list(range(n * n))
    rng.shuffle(cells)
    grid = [cells[r * n:(r + 1) * n] for r in range(n)]
    assert rising_water(grid) == rising_by_dijkstra(grid), grid
