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
grid = [[1, 4, 7, 11, 15], [2, 5, 8, 12, 19], [3, 6, 9, 16, 22],
        [10, 13, 14, 17, 24], [18, 21, 23, 26, 30]]
assert staircase_search(grid, 5) is True
assert staircase_search(grid, 20) is False
assert all(staircase_search(grid, v) for row in grid for v in row)
assert staircase_search([[1]], 0) is False
assert staircase_search([], 3) is False
