def find_words(board, words):
    root = {}
    for w in words:
        node = root
        for ch in w:
            node = node.setdefault(ch, {})
        node["$"] = w
    rows, cols = len(board), len(board[0]) if board else 0
    found = []

    def dfs(r, c, parent):
        ch = board[r][c]
        node = parent.get(ch)
        if node is None:
            return
        if "$" in node:
            found.append(node.pop("$"))
        board[r][c] = "#"
        for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            nr, nc = r + dr, c + dc
            if 0 <= nr < rows and 0 <= nc < cols and board[nr][nc] != "#":
                dfs(nr, nc, node)
        board[r][c] = ch
        if not node:
            parent.pop(ch)

    for r in range(rows):
        for c in range(cols):
            dfs(r, c, root)
    return sorted(found)


# --- tests ---
import random

grid = [list("star"), list("eone"), list("lpat")]
assert find_words(grid, ["stone", "tone", "tot", "pane", "lope", "tar", "star", "note"]) == [
    "pane", "star", "stone", "tar", "tone"]
assert grid == [list("star"), list("eone"), list("lpat")]        # the board is restored
assert find_words([list("qi"), list("iq")], ["qiq", "qq", "qiq"]) == ["qiq"]
assert find_words([list("a")], ["a", "aa"]) == ["a"]
assert find_words([list("pq"), list("sr")], ["pqrs", "psrq", "pr"]) == ["pqrs", "psrq"]   # no diagonal


def traceable(board, word):                          # one word at a time, plain backtracking
    rows, cols = len(board), len(board[0])

    def go(r, c, i, used):
        if board[r][c] != word[i] or (r, c) in used:
            return False
        if i == len(word) - 1:
            return True
        used.add((r, c))
        ok = any(go(nr, nc, i + 1, used)
                 for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1))
                 if 0 <= nr < rows and 0 <= nc < cols)
        used.discard((r, c))
        return ok

    return any(go(r, c, 0, set()) for r in range(rows) for c in range(cols))


rng = random.Random(712)
for _ in range(150):
    rows, cols = rng.randint(1, 3), rng.randint(1, 3)
    board = [[rng.choice("abc") for _ in range(cols)] for _ in range(rows)]
    words = ["".join(rng.choice("abc") for _ in range(rng.randint(1, 5))) for _ in range(rng.randint(1, 8))]
    expect = sorted({w for w in words if traceable(board, w)})
    assert find_words([row[:] for row in board], words) == expect, (board, words)
