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
import random

assert count_islands(["1101", "0101", "0000", "1011"]) == 4
assert count_islands(["010", "101", "010"]) == 4
for grid, islands in [
    (["000"], 0),                  # no land
    (["1"], 1),
    (["111", "101", "111"], 1),    # a ring around a lake is one island
    (["10", "01"], 2),             # corners do not connect
]:
    assert count_islands(grid) == islands, grid
assert count_islands(["1" * 250] * 250) == 1   # deep flood, no recursion


def count_by_labels(grid):
    # give every land cell its own label, then let neighbours adopt the smaller label until stable
    rows, cols = len(grid), len(grid[0])
    label = {(r, c): r * cols + c for r in range(rows) for c in range(cols) if grid[r][c] == "1"}
    changed = True
    while changed:
        changed = False
        for (r, c), mine in list(label.items()):
            for nb in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if nb in label and label[nb] < mine:
                    label[(r, c)] = mine = label[nb]
                    changed = True
    return len(set(label.values()))


rng = random.Random(200)
for _ in range(200):
    rows, cols = rng.randint(1, 6), rng.randint(1, 6)
    grid = ["".join(rng.choice("01") for _ in range(cols)) for _ in range(rows)]
    assert count_islands(grid) == count_by_labels(grid), grid
