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
import itertools
import random

grid = ["STOP", "EARN", "LINE"]
for word, expected in [("LINEN", True), ("NINE", False), ("STAR", True), ("SEAT", True),
                       ("LINER", False), ("INNER", False), ("PORT", False), ("E", True)]:
    assert trace_word(grid, word) is expected, word
assert trace_word(["MO", "ON"], "MOON") is False
assert trace_word(["MO", "ON"], "MONO") is True
assert trace_word(["A"], "A") is True
assert trace_word(["AB"], "ABA") is False
# A failed branch must leave the grid intact: the search first tries the middle C,
# fails, and must then still be able to use both C cells from the bottom one.
assert trace_word(["A", "C", "C"], "CCA") is True
assert trace_word(["ABC", "XXD", "XXE"], "ABCDE") is True


def brute(grid, word):
    # Every sequence of distinct cells as long as the word, checked step by step.
    rows, cols = len(grid), len(grid[0])
    cells = [(r, c) for r in range(rows) for c in range(cols)]
    for seq in itertools.permutations(cells, len(word)):
        if all(grid[r][c] == ch for (r, c), ch in zip(seq, word)) and all(
                abs(r1 - r2) + abs(c1 - c2) == 1 for (r1, c1), (r2, c2) in zip(seq, seq[1:])):
            return True
    return False


rng = random.Random(2690)
for _ in range(300):
    rows, cols = rng.randint(1, 2), rng.randint(1, 3)
    g = ["".join(rng.choice("AB") for _ in range(cols)) for _ in range(rows)]
    word = "".join(rng.choice("AB") for _ in range(rng.randint(1, min(4, rows * cols))))
    assert trace_word(g, word) == brute(g, word), (g, word)
