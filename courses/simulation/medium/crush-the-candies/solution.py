def crush_candies(grid):
    grid = [row[:] for row in grid]
    m, n = len(grid), len(grid[0])
    while True:
        marked = set()
        for i in range(m):
            for j in range(n):
                v = grid[i][j]
                if not v:
                    continue
                if j + 2 < n and grid[i][j + 1] == v == grid[i][j + 2]:
                    marked |= {(i, j), (i, j + 1), (i, j + 2)}
                if i + 2 < m and grid[i + 1][j] == v == grid[i + 2][j]:
                    marked |= {(i, j), (i + 1, j), (i + 2, j)}
        if not marked:
            return grid
        for i, j in marked:
            grid[i][j] = 0
        for j in range(n):
            write = m - 1
            for i in range(m - 1, -1, -1):
                if grid[i][j]:
                    grid[write][j] = grid[i][j]
                    write -= 1
            for i in range(write, -1, -1):
                grid[i][j] = 0


# --- tests ---
import random

before = [[3, 1, 2], [2, 1, 2], [1, 1, 1], [3, 3, 2]]
assert crush_candies(before) == [[0, 0, 0], [3, 0, 0], [2, 0, 0], [3, 3, 0]]
assert before == [[3, 1, 2], [2, 1, 2], [1, 1, 1], [3, 3, 2]]          # the input is not changed
assert crush_candies([[1, 2, 3], [4, 5, 6], [7, 8, 9]]) == [[1, 2, 3], [4, 5, 6], [7, 8, 9]]
assert crush_candies([[4, 4, 4, 4], [5, 6, 5, 6], [6, 5, 6, 5]]) == [[0, 0, 0, 0], [5, 6, 5, 6], [6, 5, 6, 5]]


def reference(grid):                                 # the rules read literally, one phase at a time
    grid = [row[:] for row in grid]
    rows, cols = len(grid), len(grid[0])
    while True:
        marked = set()
        for r in range(rows):                        # maximal horizontal runs
            c = 0
            while c < cols:
                e = c
                while e < cols and grid[r][e] == grid[r][c]:
                    e += 1
                if grid[r][c] and e - c >= 3:
                    marked |= {(r, x) for x in range(c, e)}
                c = e
        for c in range(cols):                        # maximal vertical runs
            r = 0
            while r < rows:
                e = r
                while e < rows and grid[e][c] == grid[r][c]:
                    e += 1
                if grid[r][c] and e - r >= 3:
                    marked |= {(x, c) for x in range(r, e)}
                r = e
        if not marked:
            return grid
        for r, c in marked:
            grid[r][c] = 0
        for c in range(cols):
            column = [grid[r][c] for r in range(rows) if grid[r][c]]
            column = [0] * (rows - len(column)) + column
            for r in range(rows):
                grid[r][c] = column[r]


rng = random.Random(845)
for _ in range(300):
    grid = [[rng.randint(1, 3) for _ in range(rng.randint(3, 5))]]
    grid += [[rng.randint(1, 3) for _ in grid[0]] for _ in range(rng.randint(2, 4))]
    assert crush_candies(grid) == reference(grid), grid
