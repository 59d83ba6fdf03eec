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


def _slow(grid, cap):
    m, n = len(grid), len(grid[0])
    sums = [sum(grid[r][c] for r in range(r1, r2 + 1) for c in range(c1, c2 + 1))
            for r1 in range(m) for r2 in range(r1, m) for c1 in range(n) for c2 in range(c1, n)]
    return max(s for s in sums if s <= cap)


# --- tests ---
assert best_under_cap([[1, 0, 1], [0, -2, 3]], 2) == 2
assert best_under_cap([[2, 2, -1]], 3) == 3
assert best_under_cap([[5]], 5) == 5
sample = [[(i * 7 + j * 3) % 9 - 4 for j in range(4)] for i in range(3)]
assert all(best_under_cap(sample, cap) == _slow(sample, cap) for cap in (-4, 0, 3, 7))
