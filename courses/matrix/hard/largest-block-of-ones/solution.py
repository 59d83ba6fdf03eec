def largest_block(grid):
    if not grid:
        return 0
    n = len(grid[0])
    heights = [0] * n
    best = 0
    for row in grid:
        for j in range(n):
            heights[j] = heights[j] + 1 if row[j] == "1" else 0
        stack = []
        for j, h in enumerate(heights + [0]):
            start = j
            while stack and stack[-1][1] >= h:
                start, tall = stack.pop()
                best = max(best, tall * (j - start))
            stack.append((start, h))
    return best


# --- tests ---
import random

cases = [
    (["01101", "11110", "11111", "01011"], 8),
    (["00", "00"], 0),
    (["111"], 3),                  # needs the flush at the right edge
    ([], 0),
    (["1"], 1),
    (["1", "1", "0", "1"], 2),
]
for grid, expected in cases:
    assert largest_block(grid) == expected, grid


# Cross-check: test every rectangle directly.
def brute(grid):
    m = len(grid)
    n = len(grid[0]) if grid else 0
    best = 0
    for r1 in range(m):
        for r2 in range(r1, m):
            for c1 in range(n):
                for c2 in range(c1, n):
                    if all(grid[r][c] == "1" for r in range(r1, r2 + 1) for c in range(c1, c2 + 1)):
                        best = max(best, (r2 - r1 + 1) * (c2 - c1 + 1))
    return best


rng = random.Random(85)
for _ in range(200):
    m, n = rng.randint(1, 5), rng.randint(1, 5)
    grid = ["".join(rng.choice("0111") for _ in range(n)) for _ in range(m)]
    assert largest_block(grid) == brute(grid), grid

# The largest size allowed, all ones: the whole grid.
assert largest_block(["1" * 150] * 150) == 150 * 150
