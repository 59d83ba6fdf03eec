class GridSums:
    def __init__(self, grid):
        self.rows = len(grid)
        self.cols = len(grid[0]) if grid else 0
        self.cells = [[0] * self.cols for _ in range(self.rows)]
        self.tree = [[0] * (self.cols + 1) for _ in range(self.rows + 1)]
        for r in range(self.rows):
            for c in range(self.cols):
                self.set(r, c, grid[r][c])

    def set(self, r, c, value):
        d = value - self.cells[r][c]
        self.cells[r][c] = value
        i = r + 1
        while i <= self.rows:
            j = c + 1
            while j <= self.cols:
                self.tree[i][j] += d
                j += j & -j
            i += i & -i

    def _prefix(self, r, c):
        total, i = 0, r
        while i > 0:
            j = c
            while j > 0:
                total += self.tree[i][j]
                j -= j & -j
            i -= i & -i
        return total

    def total(self, r1, c1, r2, c2):
        return (self._prefix(r2 + 1, c2 + 1) - self._prefix(r1, c2 + 1)
                - self._prefix(r2 + 1, c1) + self._prefix(r1, c1))


# --- tests ---
import random

g = GridSums([[2, -1, 4, 0], [3, 5, -2, 1], [0, 6, 1, 7]])
assert g.total(0, 1, 1, 2) == 6
g.set(1, 2, 3)
assert g.total(0, 1, 1, 2) == 11
assert g.total(1, 0, 2, 3) == 26
assert g.total(2, 0, 2, 0) == 0
h = GridSums([[-4]])
h.set(0, 0, 9)
h.set(0, 0, 9)
assert h.total(0, 0, 0, 0) == 9

rng = random.Random(43)
for _ in range(40):
    rows, cols = rng.randint(1, 5), rng.randint(1, 5)
    plain = [[rng.randint(-9, 9) for _ in range(cols)] for _ in range(rows)]
    sums = GridSums([row[:] for row in plain])
    for _ in range(30):
        if rng.random() < 0.5:
            r, c, v = rng.randrange(rows), rng.randrange(cols), rng.randint(-9, 9)
            plain[r][c] = v
            sums.set(r, c, v)
        else:
            r1, c1 = rng.randrange(rows), rng.randrange(cols)
            r2, c2 = rng.randrange(r1, rows), rng.randrange(c1, cols)
            expected = sum(plain[r][c] for r in range(r1, r2 + 1) for c in range(c1, c2 + 1))
            assert sums.total(r1, c1, r2, c2) == expected
