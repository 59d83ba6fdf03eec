def staircase_search(matrix, target):
    if not matrix:
        return False
    r, c = 0, len(matrix[0]) - 1
    while r < len(matrix) and c >= 0:
        v = matrix[r][c]
        if v == target:
            return True
        if v > target:
            c -= 1
        else:
            r += 1
    return False


# --- tests ---
import random

grid = [[2, 5, 9, 14], [4, 8, 13, 20], [7, 11, 16, 25], [12, 15, 22, 31]]
assert staircase_search(grid, 16) is True
assert staircase_search(grid, 10) is False
assert staircase_search(grid, 1) is False
assert staircase_search(grid, 40) is False
assert all(staircase_search(grid, v) for row in grid for v in row)
assert staircase_search([], 3) is False


# Cross-check on random matrices sorted along rows and columns (ties allowed).
def sorted_matrix(rng, m, n):
    a = [[0] * n for _ in range(m)]
    for r in range(m):
        for c in range(n):
            above = a[r - 1][c] if r else -5
            left = a[r][c - 1] if c else -5
            a[r][c] = max(above, left) + rng.randint(0, 3)
    return a


rng = random.Random(240)
for _ in range(200):
    a = sorted_matrix(rng, rng.randint(1, 5), rng.randint(1, 5))
    present = {v for row in a for v in row}
    for t in range(-6, max(present) + 3):
        assert staircase_search(a, t) == (t in present), (a, t)
