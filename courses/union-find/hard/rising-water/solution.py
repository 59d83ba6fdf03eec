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
assert rising_water([[0, 2], [1, 3]]) == 3
assert rising_water([[0, 1, 2, 3, 4], [24, 23, 22, 21, 5], [12, 13, 14, 15, 16],
                     [11, 17, 18, 19, 20], [10, 9, 8, 7, 6]]) == 16
assert rising_water([[0]]) == 0
assert rising_water([[3, 2], [0, 1]]) == 3
