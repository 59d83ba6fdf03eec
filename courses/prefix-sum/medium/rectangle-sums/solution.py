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
grid = [[3, 0, 1, 4, 2], [5, 6, 3, 2, 1], [1, 2, 0, 1, 5], [4, 1, 0, 1, 7], [1, 0, 3, 0, 5]]
s = RectangleSums(grid)
assert s.total(2, 1, 4, 3) == 8
assert s.total(1, 1, 2, 2) == 11
assert s.total(1, 2, 2, 4) == 12
assert s.total(0, 0, 4, 4) == sum(map(sum, grid))
assert s.total(3, 3, 3, 3) == 1
