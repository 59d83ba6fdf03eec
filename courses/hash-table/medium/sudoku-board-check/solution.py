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


# --- tests ---
import random

BOARD = ["43.....6.", "....6..38", ".........", "..591...4", ".........",
         "..4.....7", "..91..2..", "17..4.8.9", "....59.76"]
assert board_is_valid(BOARD) is True
assert board_is_valid(BOARD[:2] + ["..3......"] + BOARD[3:]) is False
assert board_is_valid(["." * 9] * 9) is True
assert board_is_valid(["1........", ".1......."] + ["." * 9] * 7) is False      # same box
assert board_is_valid(["...1.....", "." * 9, "." * 9, "1........"] + ["." * 9] * 5) is True


def brute(board):
    groups = [[board[r][c] for c in range(9)] for r in range(9)]
    groups += [[board[r][c] for r in range(9)] for c in range(9)]
    groups += [[board[r][c] for r in range(br, br + 3) for c in range(bc, bc + 3)]
               for br in (0, 3, 6) for bc in (0, 3, 6)]
    return all(len(digits) == len(set(digits)) for digits in ([d for d in g if d != "."] for g in groups))


rng = random.Random(1188)
for _ in range(300):
    board = ["".join(rng.choice("123......") for _ in range(9)) for _ in range(9)]
    assert board_is_valid(board) is brute(board), board
