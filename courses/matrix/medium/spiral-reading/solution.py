def spiral(matrix):
    out = []
    if not matrix:
        return out
    top, bottom, left, right = 0, len(matrix) - 1, 0, len(matrix[0]) - 1
    while top <= bottom and left <= right:
        for c in range(left, right + 1):
            out.append(matrix[top][c])
        top += 1
        for r in range(top, bottom + 1):
            out.append(matrix[r][right])
        right -= 1
        if top <= bottom:
            for c in range(right, left - 1, -1):
                out.append(matrix[bottom][c])
            bottom -= 1
        if left <= right:
            for r in range(bottom, top - 1, -1):
                out.append(matrix[r][left])
            left += 1
    return out


# --- tests ---
import random

cases = [
    ([[5, 1, 8], [3, 9, 2], [7, 4, 6]], [5, 1, 8, 2, 6, 4, 7, 3, 9]),
    ([[6, 2], [9, 0], [4, 7], [1, 3]], [6, 2, 0, 7, 3, 1, 4, 9]),
    ([[4, 8, 5]], [4, 8, 5]),                 # a single row is read once
    ([[1], [2], [3]], [1, 2, 3]),
    ([[7]], [7]),
]
for matrix, expected in cases:
    assert spiral(matrix) == expected, matrix


# Cross-check: walk like a robot, turning right at an edge or at a visited cell.
def brute(matrix):
    m, n = len(matrix), len(matrix[0])
    seen, out = set(), []
    r = c = d = 0
    steps = [(0, 1), (1, 0), (0, -1), (-1, 0)]
    for _ in range(m * n):
        out.append(matrix[r][c])
        seen.add((r, c))
        nr, nc = r + steps[d][0], c + steps[d][1]
        if not (0 <= nr < m and 0 <= nc < n) or (nr, nc) in seen:
            d = (d + 1) % 4
            nr, nc = r + steps[d][0], c + steps[d][1]
        r, c = nr, nc
    return out


rng = random.Random(54)
for _ in range(200):
    m, n = rng.randint(1, 7), rng.randint(1, 7)
    matrix = [[rng.randint(-9, 9) for _ in range(n)] for _ in range(m)]
    assert spiral(matrix) == brute(matrix), matrix

# Every value is read exactly once, even for long thin matrices.
thin = [[r * 3 + c for c in range(3)] for r in range(60)]
assert sorted(spiral(thin)) == list(range(180))
