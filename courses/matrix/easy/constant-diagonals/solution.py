def constant_diagonals(m):
    for r in range(1, len(m)):
        for c in range(1, len(m[0])):
            if m[r][c] != m[r - 1][c - 1]:
                return False
    return True


# --- tests ---
import random

cases = [
    ([[6, 1, 5], [2, 6, 1], [9, 2, 6], [0, 9, 2]], True),
    ([[4, 9, 1], [2, 4, 9], [6, 2, 8]], False),
    ([[3, 1, 4]], True),
    ([[1], [2], [3]], True),
    ([[5, 6], [6, 5], [9, 6]], True),
    ([[5, 6], [6, 5], [9, 7]], False),      # the break is in a diagonal starting on the left
]
for m, expected in cases:
    assert constant_diagonals(m) is expected, m


# Cross-check: group the cells by r - c and test each group.
def brute(m):
    groups = {}
    for r, row in enumerate(m):
        for c, v in enumerate(row):
            groups.setdefault(r - c, set()).add(v)
    return all(len(g) == 1 for g in groups.values())


rng = random.Random(766)
for _ in range(300):
    rows, cols = rng.randint(1, 4), rng.randint(1, 4)
    first = [rng.randint(0, 2) for _ in range(rows + cols)]
    m = [[first[r - c + cols] for c in range(cols)] for r in range(rows)]
    if rng.random() < 0.6:
        m[rng.randrange(rows)][rng.randrange(cols)] = rng.randint(0, 2)
    assert constant_diagonals(m) == brute(m), m

# Largest allowed size, broken only in the bottom-right cell.
big = [[(c - r) % 100 for c in range(30)] for r in range(30)]
assert constant_diagonals(big) is True
big[29][29] = 1
assert constant_diagonals(big) is False
