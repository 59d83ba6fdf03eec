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
import random

assert sorted(mirror_cuts("tatt")) == sorted([["t", "a", "t", "t"], ["t", "a", "tt"], ["tat", "t"]])
assert sorted(mirror_cuts("refer")) == sorted([["r", "e", "f", "e", "r"], ["r", "efe", "r"], ["refer"]])
assert mirror_cuts("q") == [["q"]]
assert mirror_cuts("") == [[]]
assert mirror_cuts("xyz") == [["x", "y", "z"]]
assert len(mirror_cuts("g" * 14)) == 2 ** 13


def brute(s):
    # Every set of cut positions, keeping the cuts whose pieces are all palindromes.
    n, found = len(s), []
    for mask in range(1 << (n - 1)):
        pieces, begin = [], 0
        for i in range(n - 1):
            if mask >> i & 1:
                pieces.append(s[begin:i + 1])
                begin = i + 1
        pieces.append(s[begin:])
        if all(p == p[::-1] for p in pieces):
            found.append(pieces)
    return sorted(found)


rng = random.Random(6188)
for _ in range(300):
    s = "".join(rng.choice("aab") for _ in range(rng.randint(1, 9)))
    assert sorted(mirror_cuts(s)) == brute(s), s
