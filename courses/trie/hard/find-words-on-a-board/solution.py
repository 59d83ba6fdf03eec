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
grid = [list("oaan"), list("etae"), list("ihkr"), list("iflv")]
assert find_words(grid, ["oath", "pea", "eat", "rain"]) == ["eat", "oath"]
assert find_words([list("ab"), list("cd")], ["abcb"]) == []
assert find_words([list("a")], ["a", "a"]) == ["a"]
assert find_words([list("ab"), list("cd")], ["abdc", "acdb", "ad"]) == ["abdc", "acdb"]
