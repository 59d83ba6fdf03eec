from collections import deque


def largest_island(grid):
    rows, cols = len(grid), len(grid[0])
    seen = [[False] * cols for _ in range(rows)]
    best = 0
    for r in range(rows):
        for c in range(cols):
            if grid[r][c] != 1 or seen[r][c]:
                continue
            seen[r][c] = True
            queue, area = deque([(r, c)]), 0
            while queue:
                a, b = queue.popleft()
                area += 1
                for na, nb in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
                    if 0 <= na < rows and 0 <= nb < cols and grid[na][nb] == 1 and not seen[na][nb]:
                        seen[na][nb] = True
                        queue.append((na, nb))
            best = max(best, area)
    return best


# --- tests ---
import random

assert largest_island([[1, 1, 0, 0, 1], [0, 1, 0, 1, 1], [0, 0, 0, 0, 1], [1, 0, 1, 1, 0]]) == 4
assert largest_island([[0, 0], [0, 0]]) == 0
assert largest_island([[1]]) == 1
assert largest_island([[1, 0, 1], [0, 1, 0], [1, 0, 1]]) == 1          # diagonals do not join
assert largest_island([[1] * 40 for _ in range(40)]) == 1600


def island_by_labels(grid):
    # Every land cell starts with its own label; neighbours adopt the smaller label until stable.
    rows, cols = len(grid), len(grid[0])
    label = {(r, c): r * cols + c for r in range(rows) for c in range(cols) if grid[r][c]}
    changed = True
    while changed:
        changed = False
        for (r, c), v in list(label.items()):
            for nb in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if nb in label and label[nb] < label[(r, c)]:
                    label[(r, c)] = label[nb]
                    changed = True
    sizes = {}
    for v in label.values():
        sizes[v] = sizes.get(v, 0) + 1
    return max(sizes.values(), default=0)


rng = random.Random(37)
for _ in range(300):
    rows, cols = rng.randint(1, 6), rng.randint(1, 6)
    grid = [[int(rng.random() < 0.5) for _ in range(cols)] for _ in range(rows)]
    assert largest_island(grid) == island_by_labels(grid), grid
