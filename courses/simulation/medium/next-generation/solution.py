def next_generation(board):
    rows, cols = len(board), len(board[0])
    for r in range(rows):
        for c in range(cols):
            live = 0
            for dr in (-1, 0, 1):
                for dc in (-1, 0, 1):
                    if (dr or dc) and 0 <= r + dr < rows and 0 <= c + dc < cols:
                        live += board[r + dr][c + dc] & 1
            if live == 3 or (live == 2 and board[r][c] & 1):
                board[r][c] |= 2
    for r in range(rows):
        for c in range(cols):
            board[r][c] >>= 1
    return board


# --- tests ---
assert next_generation([[0, 1, 0], [0, 0, 1], [1, 1, 1], [0, 0, 0]]) == [
    [0, 0, 0], [1, 0, 1], [0, 1, 1], [0, 1, 0]]
assert next_generation([[1]]) == [[0]]
assert next_generation([[1, 1], [1, 1]]) == [[1, 1], [1, 1]]
assert next_generation([[0, 1, 0], [0, 1, 0], [0, 1, 0]]) == [[0, 0, 0], [1, 1, 1], [0, 0, 0]]
