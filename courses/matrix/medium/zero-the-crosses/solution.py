def zero_crosses(m):
    rows, cols = len(m), len(m[0])
    first_col = any(m[r][0] == 0 for r in range(rows))
    for r in range(rows):
        for c in range(1, cols):
            if m[r][c] == 0:
                m[r][0] = 0
                m[0][c] = 0
    for r in range(1, rows):
        for c in range(1, cols):
            if m[r][0] == 0 or m[0][c] == 0:
                m[r][c] = 0
    if m[0][0] == 0:
        for c in range(cols):
            m[0][c] = 0
    if first_col:
        for r in range(rows):
            m[r][0] = 0
    return m


# --- tests ---
import random

cases = [
    ([[3, 5, 0, 2], [9, 1, 4, 6], [0, 8, 7, 1]], [[0, 0, 0, 0], [0, 1, 0, 6], [0, 0, 0, 0]]),
    ([[1, 2], [3, 0]], [[1, 0], [0, 0]]),
    ([[5]], [[5]]),
    ([[1, 0]], [[0, 0]]),
    ([[1], [0], [2]], [[0], [0], [0]]),
    ([[0, 1], [1, 1]], [[0, 0], [0, 1]]),      # the corner cell itself
]
for m, expected in cases:
    assert zero_crosses([row[:] for row in m]) == expected, m


# Cross-check: collect the zero rows and columns first, then clear them in a copy.
def brute(m):
    rows = {r for r, row in enumerate(m) for v in row if v == 0}
    cols = {c for row in m for c, v in enumerate(row) if v == 0}
    return [[0 if r in rows or c in cols else v for c, v in enumerate(row)] for r, row in enumerate(m)]


rng = random.Random(73)
for _ in range(300):
    rows, cols = rng.randint(1, 5), rng.randint(1, 5)
    m = [[rng.choice([0, 1, 2, 3, 4, 5]) for _ in range(cols)] for _ in range(rows)]
    assert zero_crosses([row[:] for row in m]) == brute(m), m

# A zero only in the bottom-right corner clears the last row and the last column, nothing else.
grid = [[7] * 250 for _ in range(250)]
grid[249][249] = 0
zero_crosses(grid)
assert sum(v == 0 for row in grid for v in row) == 250 + 249
