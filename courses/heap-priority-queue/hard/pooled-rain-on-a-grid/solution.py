import heapq


def pooled_rain(heights):
    m, n = len(heights), len(heights[0])
    seen = [[False] * n for _ in range(m)]
    heap = []
    for r in range(m):
        for c in range(n):
            if r in (0, m - 1) or c in (0, n - 1):
                seen[r][c] = True
                heap.append((heights[r][c], r, c))
    heapq.heapify(heap)
    total = 0
    while heap:
        level, r, c = heapq.heappop(heap)
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < m and 0 <= nc < n and not seen[nr][nc]:
                seen[nr][nc] = True
                h = heights[nr][nc]
                total += max(0, level - h)
                heapq.heappush(heap, (max(level, h), nr, nc))
    return total


# --- tests ---
import random

assert pooled_rain([
    [6, 6, 7, 6, 6, 6],
    [6, 2, 7, 1, 3, 6],
    [6, 3, 7, 4, 2, 5],
    [6, 6, 7, 6, 6, 6],
]) == 17
assert pooled_rain([[4, 4, 4], [4, 0, 4], [4, 2, 4]]) == 2
for grid, water in [
    ([[5]], 0),                                  # one cell
    ([[3, 0, 3]], 0),                            # one row: every cell is on the border
    ([[2, 2], [2, 2]], 0),                       # no inner cell
    ([[9, 9, 9, 9], [9, 1, 9, 9], [9, 1, 1, 0], [9, 9, 9, 9]], 0),  # winding leak
    ([[5, 5, 5, 5], [5, 0, 0, 5], [5, 0, 0, 5], [5, 5, 5, 5]], 20),  # flat basin
    ([[3, 3, 3, 3, 3], [3, 1, 3, 1, 3], [3, 3, 3, 3, 3]], 4),        # two sealed pools
    ([[4, 4, 4, 4], [4, 9, 1, 4], [4, 4, 4, 4]], 3),  # an inner peak holds no water
]:
    assert pooled_rain(grid) == water, grid


def pooled_rain_relaxed(heights):
    # a cell's level is its own height or the lowest level of a neighbour, whichever is higher;
    # off the grid the level is minus infinity. Lower the levels from infinity until stable.
    m, n = len(heights), len(heights[0])
    level = [[float("inf")] * n for _ in range(m)]
    changed = True
    while changed:
        changed = False
        for r in range(m):
            for c in range(n):
                lowest = float("inf")
                for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                    if 0 <= nr < m and 0 <= nc < n:
                        lowest = min(lowest, level[nr][nc])
                    else:
                        lowest = float("-inf")
                new = max(heights[r][c], lowest)
                if new < level[r][c]:
                    level[r][c] = new
                    changed = True
    return sum(level[r][c] - heights[r][c] for r in range(m) for c in range(n))


rng = random.Random(407)
for _ in range(300):
    m, n = rng.randint(1, 6), rng.randint(1, 6)
    grid = [[rng.randint(0, 8) for _ in range(n)] for _ in range(m)]
    assert pooled_rain(grid) == pooled_rain_relaxed(grid), grid
