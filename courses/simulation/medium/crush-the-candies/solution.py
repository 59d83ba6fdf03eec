def crush_candies(grid):
    grid = [row[:] for row in grid]
    m, n = len(grid), len(grid[0])
    while True:
        marked = set()
        for i in range(m):
            for j in range(n):
                v = grid[i][j]
                if not v:
                    continue
                if j + 2 < n and grid[i][j + 1] == v == grid[i][j + 2]:
                    marked |= {(i, j), (i, j + 1), (i, j + 2)}
                if i + 2 < m and grid[i + 1][j] == v == grid[i + 2][j]:
                    marked |= {(i, j), (i + 1, j), (i + 2, j)}
        if not marked:
            return grid
        for i, j in marked:
            grid[i][j] = 0
        for j in range(n):
            write = m - 1
            for i in range(m - 1, -1, -1):
                if grid[i][j]:
                    grid[write][j] = grid[i][j]
                    write -= 1
            for i in range(write, -1, -1):
                grid[i][j] = 0


# --- tests ---
assert crush_candies([[1, 1, 1], [2, 3, 2], [2, 3, 3]]) == [[0, 0, 0], [2, 3, 2], [2, 3, 3]]
assert crush_candies([[1, 2, 3], [4, 5, 6], [7, 8, 9]]) == [[1, 2, 3], [4, 5, 6], [7, 8, 9]]
assert crush_candies([[1, 1, 1], [1, 2, 2], [1, 3, 3]]) == [[0, 0, 0], [0, 2, 2], [0, 3, 3]]
assert crush_candies([[2, 1, 3], [1, 1, 1], [3, 2, 2]]) == [[0, 0, 0], [2, 1, 3], [3, 2, 2]]
