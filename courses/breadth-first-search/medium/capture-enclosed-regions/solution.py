from collections import deque


def capture(board):
    rows, cols = len(board), len(board[0])
    safe = set()
    queue = deque()
    for r in range(rows):
        for c in range(cols):
            if (r in (0, rows - 1) or c in (0, cols - 1)) and board[r][c] == "O":
                safe.add((r, c))
                queue.append((r, c))
    while queue:
        r, c = queue.popleft()
        for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= nr < rows and 0 <= nc < cols and board[nr][nc] == "O" and (nr, nc) not in safe:
                safe.add((nr, nc))
                queue.append((nr, nc))
    return ["".join("O" if (r, c) in safe else "X" for c in range(cols)) for r in range(rows)]


# --- tests ---
import random

assert capture(["XXXXX", "XOOXX", "XXOXO", "XOXXO", "XXXOX"]) == [
    "XXXXX", "XXXXX", "XXXXO", "XXXXO", "XXXOX"]
assert capture(["OXX", "XOX", "XXX"]) == ["OXX", "XXX", "XXX"]
assert capture(["OO", "OO"]) == ["OO", "OO"]
assert capture(["X"]) == ["X"]
assert capture(["XXXX", "XOOX", "XOOX", "XOXX"]) == ["XXXX", "XOOX", "XOOX", "XOXX"]


def capture_by_regions(board):
    rows, cols = len(board), len(board[0])
    out = [list(row) for row in board]
    for r in range(rows):
        for c in range(cols):
            if board[r][c] != "O":
                continue
            region, stack = {(r, c)}, [(r, c)]
            while stack:
                a, b = stack.pop()
                for na, nb in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
                    if 0 <= na < rows and 0 <= nb < cols and board[na][nb] == "O" and (na, nb) not in region:
                        region.add((na, nb))
                        stack.append((na, nb))
            if not any(a in (0, rows - 1) or b in (0, cols - 1) for a, b in region):
                out[r][c] = "X"
    return ["".join(row) for row in out]


rng = random.Random(36)
for _ in range(300):
    rows, cols = rng.randint(1, 6), rng.randint(1, 6)
    board = ["".join(rng.choice("XXO") for _ in range(cols)) for _ in range(rows)]
    assert capture(board) == capture_by_regions(board), board
