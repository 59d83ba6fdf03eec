from collections import deque


def largest_after_flip(grid):
    rows, cols = len(grid), len(grid[0])
    island = [[-1] * cols for _ in range(rows)]   # island id of every land cell
    sizes = []

    def neighbours(r, c):
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < rows and 0 <= nc < cols:
                yield nr, nc

    for r in range(rows):
        for c in range(cols):
            if grid[r][c] == 1 and island[r][c] < 0:
                ident = len(sizes)
                island[r][c] = ident
                queue, area = deque([(r, c)]), 0
                while queue:
                    a, b = queue.popleft()
                    area += 1
                    for na, nb in neighbours(a, b):
                        if grid[na][nb] == 1 and island[na][nb] < 0:
                            island[na][nb] = ident
                            queue.append((na, nb))
                sizes.append(area)

    best = max(sizes, default=0)                  # no flip at all (or nothing to flip)
    for r in range(rows):
        for c in range(cols):
            if grid[r][c] == 0:
                touching = {island[a][b] for a, b in neighbours(r, c) if grid[a][b] == 1}
                best = max(best, 1 + sum(sizes[i] for i in touching))
    return best


# --- tests ---
import random

assert largest_after_flip([[1, 1, 0, 1], [0, 0, 0, 1], [1, 0, 1, 1]]) == 7
assert largest_after_flip([[1, 1, 1], [1, 1, 1]]) == 6
assert largest_after_flip([[1, 1], [1, 1]]) == 4
assert largest_after_flip([[0, 0, 0]]) == 1
assert largest_after_flip([[1, 0, 1]]) == 3
assert largest_after_flip([[0, 1, 1], [1, 0, 1], [1, 1, 1]]) == 8    # one ring touches the centre four times


def flip_by_trial(grid):
    def biggest(g):
        rows, cols = len(g), len(g[0])
        seen, best = set(), 0
        for r in range(rows):
            for c in range(cols):
                if g[r][c] and (r, c) not in seen:
                    seen.add((r, c))
                    stack, area = [(r, c)], 0
                    while stack:
                        a, b = stack.pop()
                        area += 1
                        for na, nb in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
                            if 0 <= na < rows and 0 <= nb < cols and g[na][nb] and (na, nb) not in seen:
                                seen.add((na, nb))
                                stack.append((na, nb))
                    best = max(best, area)
        return best

    best = biggest(grid)
    for r in range(len(grid)):
        for c in range(len(grid[0])):
            if grid[r][c] == 0:
                flipped = [row[:] for row in grid]
                flipped[r][c] = 1
                best = max(best, biggest(flipped))
    return best


rng = random.Random(38)
for _ in range(250):
    rows, cols = rng.randint(1, 5), rng.randint(1, 5)
    grid = [[int(rng.random() < 0.5) for _ in range(cols)] for _ in range(rows)]
    assert largest_after_flip(grid) == flip_by_trial(grid), grid
