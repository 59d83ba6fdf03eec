def mirror_cuts(s):
    n = len(s)
    pal = [[False] * n for _ in range(n)]
    for i in range(n - 1, -1, -1):
        for j in range(i, n):
            pal[i][j] = s[i] == s[j] and (j - i < 2 or pal[i + 1][j - 1])
    out, path = [], []

    def go(start):
        if start == n:
            out.append(path[:])
            return
        for end in range(start, n):
            if pal[start][end]:
                path.append(s[start:end + 1])
                go(end + 1)
                path.pop()

    go(0)
    return out


# --- tests ---
assert sorted(mirror_cuts("aab")) == [["a", "a", "b"], ["aa", "b"]]
assert mirror_cuts("x") == [["x"]]
assert mirror_cuts("") == [[]]
assert len(mirror_cuts("aaaa")) == 8
assert ["abba"] in mirror_cuts("abba")
