from collections import Counter


def trace_word(grid, word):
    rows, cols = len(grid), len(grid[0])
    have = Counter(ch for row in grid for ch in row)
    if any(have[ch] < k for ch, k in Counter(word).items()):
        return False
    board = [list(row) for row in grid]

    def go(r, c, i):
        if not (0 <= r < rows and 0 <= c < cols) or board[r][c] != word[i]:
            return False
        if i == len(word) - 1:
            return True
        saved, board[r][c] = board[r][c], "#"
        found = (go(r + 1, c, i + 1) or go(r - 1, c, i + 1)
                 or go(r, c + 1, i + 1) or go(r, c - 1, i + 1))
        board[r][c] = saved
        return found

    return any(go(r, c, 0) for r in range(rows) for c in range(cols))


# --- tests ---
grid = ["ABCE", "SFCS", "ADEE"]
assert trace_word(grid, "ABCCED") is True
assert trace_word(grid, "SEE") is True
assert trace_word(grid, "ABCB") is False
assert trace_word(["A"], "A") is True
assert trace_word(["AB"], "ABA") is False
