def zero_crosses(m):
    rows, cols = len(m), len(m[0])
    first_col = any(m[r][0] == 0 for r in range(rows))
    for r in range(rows):
        for c in range(1, cols):
            if m[r][c] == 0:
                m[r][0] = 0
                m[0][c] = 0
    for r in range(1, rows):
        for c in range(1, cols):
            if m[r][0] == 0 or m[0][c] == 0:
                m[r][c] = 0
    if m[0][0] == 0:
        for c in range(cols):
            m[0][c] = 0
    if first_col:
        for r in range(rows):
            m[r][0] = 0
    return m


# --- tests ---
assert zero_crosses([[1, 1, 1], [1, 0, 1], [1, 1, 1]]) == [[1, 0, 1], [0, 0, 0], [1, 0, 1]]
assert zero_crosses([[0, 1, 2, 0], [3, 4, 5, 2], [1, 3, 1, 5]]) == [
    [0, 0, 0, 0], [0, 4, 5, 0], [0, 3, 1, 0]]
assert zero_crosses([[5]]) == [[5]]
assert zero_crosses([[1, 0]]) == [[0, 0]]
assert zero_crosses([[1], [0], [2]]) == [[0], [0], [0]]
