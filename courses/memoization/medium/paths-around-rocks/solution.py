def paths_around_rocks(grid):
    n = len(grid[0])
    ways = [0] * n
    ways[0] = 1
    for row in grid:
        for j in range(n):
            if row[j] == 1:
                ways[j] = 0
            elif j > 0:
                ways[j] += ways[j - 1]
    return ways[-1]


# --- tests ---
assert paths_around_rocks([[0, 0, 0], [0, 1, 0], [0, 0, 0]]) == 2
assert paths_around_rocks([[1]]) == 0
assert paths_around_rocks([[0]]) == 1
assert paths_around_rocks([[0, 1], [1, 0]]) == 0
assert paths_around_rocks([[0] * 4 for _ in range(4)]) == 20
