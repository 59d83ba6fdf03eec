def board_is_valid(board):
    seen = set()
    for r, row in enumerate(board):
        for c, d in enumerate(row):
            if d == ".":
                continue
            facts = (("row", r, d), ("col", c, d), ("box", r // 3, c // 3, d))
            if any(f in seen for f in facts):
                return False
            seen.update(facts)
    return True


_board = ["53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
          "7...2...6", ".6....28.", "...419..5", "....8..79"]

# --- tests ---
assert board_is_valid(_board) is True
assert board_is_valid(["5" + _board[0][1:7] + "5" + _board[0][8]] + _board[1:]) is False
assert board_is_valid(["." * 9] * 9) is True
assert board_is_valid(["1........", ".1......."] + ["." * 9] * 7) is False
assert board_is_valid(["1........", "...1....."] + ["." * 9] * 7) is True
