def longest_climb(grid):
    rows, cols = len(grid), len(grid[0])
    steps = ((1, 0), (-1, 0), (0, 1), (0, -1))
    indeg = [[0] * cols for _ in range(rows)]
    for r in range(rows):
        for c in range(cols):
            for dr, dc in steps:
                nr, nc = r + dr, c + dc
                if 0 <= nr < rows and 0 <= nc < cols and grid[nr][nc] < grid[r][c]:
                    indeg[r][c] += 1
    level = [(r, c) for r in range(rows) for c in range(cols) if indeg[r][c] == 0]
    length = 0
    while level:
        length += 1
        nxt = []
        for r, c in level:
            for dr, dc in steps:
                nr, nc = r + dr, c + dc
                if 0 <= nr < rows and 0 <= nc < cols and grid[nr][nc] > grid[r][c]:
                    indeg[nr][nc] -= 1
                    if indeg[nr][nc] == 0:
                        nxt.append((nr, nc))
        level = nxt
    return length


# --- tests ---
assert longest_climb([[9, 9, 4], [6, 6, 8], [2, 1, 1]]) == 4
assert longest_climb([[3, 4, 5], [3, 2, 6], [2, 2, 1]]) == 4
assert longest_climb([[1]]) == 1
assert longest_climb([[7, 7], [7, 7]]) == 1
assert longest_climb([[1, 2, 3], [6, 5, 4], [7, 8, 9]]) == 9
