import heapq


def kth_smallest_in_grid(grid, k):
    heap = [(grid[r][0], r, 0) for r in range(min(k, len(grid)))]
    heapq.heapify(heap)
    for _ in range(k - 1):
        _, r, c = heapq.heappop(heap)
        if c + 1 < len(grid[r]):
            heapq.heappush(heap, (grid[r][c + 1], r, c + 1))
    return heap[0][0]


# --- tests ---
import random

assert kth_smallest_in_grid([[1, 4, 9], [3, 6, 10], [7, 11, 15]], 5) == 7
assert kth_smallest_in_grid([[2, 2, 5], [2, 8, 8]], 4) == 5
for grid, k, expected in [
    ([[42]], 1, 42),                         # one cell
    ([[-4, 0, 3, 3]], 4, 3),                 # one row
    ([[-6], [-1], [12]], 2, -1),             # one column
    ([[1, 4, 9], [3, 6, 10], [7, 11, 15]], 9, 15),  # k = m·n: the maximum
    ([[5, 5], [5, 5]], 3, 5),                # all equal
]:
    assert kth_smallest_in_grid(grid, k) == expected, (grid, k)


def random_sorted_grid(rng, m, n):
    g = [[0] * n for _ in range(m)]
    for r in range(m):
        for c in range(n):
            floor = max(g[r - 1][c] if r else -5, g[r][c - 1] if c else -5)
            g[r][c] = floor + rng.randint(0, 3)
    return g


rng = random.Random(19)
for _ in range(300):
    m, n = rng.randint(1, 5), rng.randint(1, 5)
    grid = random_sorted_grid(rng, m, n)
    k = rng.randint(1, m * n)
    assert kth_smallest_in_grid(grid, k) == sorted(v for row in grid for v in row)[k - 1], (grid, k)
