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
g = GridSums([[3, 0, 1], [5, 6, 3], [1, 2, 0]])
assert g.total(0, 0, 1, 1) == 14
g.set(1, 1, 2)
assert g.total(0, 0, 1, 1) == 10
assert g.total(1, 0, 2, 2) == 13
assert g.total(2, 2, 2, 2) == 0
one = GridSums([[-4]])
one.set(0, 0, 9)
one.set(0, 0, 9)
assert one.total(0, 0, 0, 0) == 9
