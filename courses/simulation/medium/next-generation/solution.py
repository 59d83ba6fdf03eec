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
import random

assert next_generation([[1, 1, 0, 0], [1, 0, 0, 1], [0, 0, 1, 1], [0, 1, 0, 0]]) == [
    [1, 1, 0, 0], [1, 0, 0, 1], [0, 1, 1, 1], [0, 0, 1, 0]]
assert next_generation([[1]]) == [[0]]
assert next_generation([[1, 1], [1, 1]]) == [[1, 1], [1, 1]]          # a block never changes
assert next_generation([[0, 1, 0], [0, 1, 0], [0, 1, 0]]) == [[0, 0, 0], [1, 1, 1], [0, 0, 0]]


def with_copy(board):
    old = [row[:] for row in board]
    rows, cols = len(old), len(old[0])
    new = [[0] * cols for _ in range(rows)]
    for r in range(rows):
        for c in range(cols):
            live = sum(old[r + dr][c + dc] for dr in (-1, 0, 1) for dc in (-1, 0, 1)
                       if (dr or dc) and 0 <= r + dr < rows and 0 <= c + dc < cols)
            new[r][c] = 1 if live == 3 or (live == 2 and old[r][c]) else 0
    return new


rng = random.Random(867)
for _ in range(300):
    rows, cols = rng.randint(1, 5), rng.randint(1, 5)
    board = [[rng.randint(0, 1) for _ in range(cols)] for _ in range(rows)]
    expect = with_copy(board)
    assert next_generation(board) == expect and board == expect, board
