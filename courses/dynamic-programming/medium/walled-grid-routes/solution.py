def walled_grid_routes(grid):
    cols = len(grid[0])
    row = [0] * cols
    row[0] = 1 if grid[0][0] == 0 else 0
    for cells in grid:
        for c in range(cols):
            if cells[c] == 1:
                row[c] = 0
            elif c > 0:
                row[c] += row[c - 1]
    return row[-1]


# --- tests ---
assert walled_grid_routes([[0, 0, 0], [0, 1, 0], [0, 0, 0]]) == 2
assert walled_grid_routes([[0, 1], [0, 0]]) == 1
assert walled_grid_routes([[1]]) == 0
assert walled_grid_routes([[0]]) == 1
assert walled_grid_routes([[0, 1, 0, 0]]) == 0
assert walled_grid_routes([[0] * 5 for _ in range(5)]) == 70
