def lattice_routes(m, n):
    total = m + n - 2
    k = min(m - 1, n - 1)
    result = 1
    for i in range(1, k + 1):
        result = result * (total - k + i) // i
    return result


# --- tests ---
cases = [(4, 5, 35), (3, 3, 6), (2, 3, 3), (1, 9, 1), (1, 1, 1)]
for m, n, expected in cases:
    assert lattice_routes(m, n) == expected, (m, n)


# Cross-check: the grid DP, adding the routes from above and from the left.
def brute(m, n):
    ways = [[1] * n for _ in range(m)]
    for r in range(1, m):
        for c in range(1, n):
            ways[r][c] = ways[r - 1][c] + ways[r][c - 1]
    return ways[-1][-1]


assert all(lattice_routes(m, n) == brute(m, n) for m in range(1, 25) for n in range(1, 25))
assert lattice_routes(120, 120) == brute(120, 120)
