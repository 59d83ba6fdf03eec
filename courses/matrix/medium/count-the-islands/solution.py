def count_islands(grid):
    grid = [list(row) for row in grid]
    m = len(grid)
    n = len(grid[0]) if m else 0
    islands = 0
    for i in range(m):
        for j in range(n):
            if grid[i][j] != "1":
                continue
            islands += 1
            grid[i][j] = "0"
            stack = [(i, j)]
            while stack:
                r, c = stack.pop()
                for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                    if 0 <= nr < m and 0 <= nc < n and grid[nr][nc] == "1":
                        grid[nr][nc] = "0"
                        stack.append((nr, nc))
    return islands


# --- tests ---
assert count_islands(["1100", "1001", "0011"]) == 2
assert count_islands([]) == 0
assert count_islands(["0"]) == 0
assert count_islands(["1"]) == 1
assert count_islands(["101", "010", "101"]) == 5
