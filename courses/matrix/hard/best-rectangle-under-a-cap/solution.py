from bisect import bisect_left, insort


def best_under_cap(grid, cap):
    m, n = len(grid), len(grid[0])
    best = None
    for top in range(m):
        cols = [0] * n
        for bottom in range(top, m):
            for j in range(n):
                cols[j] += grid[bottom][j]
            seen = [0]
            p = 0
            for c in cols:
                p += c
                i = bisect_left(seen, p - cap)
                if i < len(seen):
                    value = p - seen[i]
                    if best is None or value > best:
                        best = value
                insort(seen, p)
    return best


# --- tests ---
import random


def brute(grid, cap):
    m, n = len(grid), len(grid[0])
    sums = [sum(grid[r][c] for r in range(r1, r2 + 1) for c in range(c1, c2 + 1))
            for r1 in range(m) for r2 in range(r1, m) for c1 in range(n) for c2 in range(c1, n)]
    return max(s for s in sums if s <= cap)


example = [[2, -1, 3], [-4, 5, -2]]
cases = [
    (example, 4, 4),
    ([[3, -2, 6]], 5, 4),
    (example, -3, -4),
    ([[5]], 5, 5),
    (example, 100, 5),          # no cap in effect: the best rectangle overall
]
for grid, cap, expected in cases:
    assert best_under_cap(grid, cap) == expected, (grid, cap)

rng = random.Random(363)
for _ in range(150):
    m, n = rng.randint(1, 4), rng.randint(1, 4)
    grid = [[rng.randint(-5, 5) for _ in range(n)] for _ in range(m)]
    cap = rng.randint(min(min(row) for row in grid), 12)
    assert best_under_cap(grid, cap) == brute(grid, cap), (grid, cap)

# With the cap at the total of an all-positive grid, the whole grid is the answer.
full = [[(r * 7 + c) % 5 + 1 for c in range(12)] for r in range(9)]
assert best_under_cap(full, sum(map(sum, full))) == sum(map(sum, full))
