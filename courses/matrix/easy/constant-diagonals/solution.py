def constant_diagonals(m):
    for r in range(1, len(m)):
        for c in range(1, len(m[0])):
            if m[r][c] != m[r - 1][c - 1]:
                return False
    return True


# --- tests ---
assert constant_diagonals([[1, 2, 3, 4], [5, 1, 2, 3], [9, 5, 1, 2]]) is True
assert constant_diagonals([[1, 2], [2, 2]]) is False
assert constant_diagonals([[7]]) is True
assert constant_diagonals([[1, 2, 3]]) is True
assert constant_diagonals([[1], [2], [3]]) is True
