def count_islands(grid):
    grid = [list(row) for row in grid]
    rows = len(grid)
    cols = len(grid[0]) if rows else 0
    count = 0
    for r in range(rows):
        for c in range(cols):
            if grid[r][c] != "1":
                continue
            count += 1
            grid[r][c] = "0"
            stack = [(r, c)]
            while stack:
                y, x = stack.pop()
                for ny, nx in ((y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)):
                    if 0 <= ny < rows and 0 <= nx < cols and grid[ny][nx] == "1":
                        grid[ny][nx] = "0"
                        stack.append((ny, nx))
    return count


# --- tests ---
assert count_islands(["11000", "11000", "00100", "00011"]) == 3
assert count_islands(["101", "010"]) == 3
assert count_islands(["000"]) == 0
assert count_islands(["1" * 300] * 300) == 1
assert count_islands(["111", "101", "111"]) == 1
