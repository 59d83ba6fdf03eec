class RectangleSums:
    def __init__(self, matrix):
        rows, cols = len(matrix), len(matrix[0])
        self.p = [[0] * (cols + 1) for _ in range(rows + 1)]
        for r in range(rows):
            for c in range(cols):
                self.p[r + 1][c + 1] = (matrix[r][c] + self.p[r][c + 1]
                                        + self.p[r + 1][c] - self.p[r][c])

    def total(self, r1, c1, r2, c2):
        p = self.p
        return p[r2 + 1][c2 + 1] - p[r1][c2 + 1] - p[r2 + 1][c1] + p[r1][c1]


# --- tests ---
import random

grid = [[2, 7, 1, 0], [4, 3, 8, 5], [6, 0, 2, 9], [1, 5, 3, 4]]
s = RectangleSums(grid)
assert [s.total(1, 1, 2, 2), s.total(2, 0, 3, 1), s.total(0, 3, 3, 3), s.total(0, 0, 3, 3)] == [13, 12, 18, 60]
assert s.total(0, 0, 0, 0) == 2                      # touches row 0 and column 0

rng = random.Random(304)
for _ in range(60):
    m, n = rng.randint(1, 5), rng.randint(1, 5)
    g = [[rng.randint(-9, 9) for _ in range(n)] for _ in range(m)]
    t = RectangleSums(g)
    for r1 in range(m):
        for r2 in range(r1, m):
            for c1 in range(n):
                for c2 in range(c1, n):
                    brute = sum(g[r][c] for r in range(r1, r2 + 1) for c in range(c1, c2 + 1))
                    assert t.total(r1, c1, r2, c2) == brute
