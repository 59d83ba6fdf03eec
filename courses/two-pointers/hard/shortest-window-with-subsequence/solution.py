def shortest_window_with(s, t):
    best = ""
    i = 0
    while i < len(s):
        j = 0
        while i < len(s):
            if s[i] == t[j]:
                j += 1
                if j == len(t):
                    break
            i += 1
        if i == len(s):
            break
        end = i
        j = len(t) - 1
        while j >= 0:
            if s[i] == t[j]:
                j -= 1
            i -= 1
        start = i + 1
        if not best or end - start + 1 < len(best):
            best = s[start:end + 1]
        i = start + 1
    return best


# --- tests ---
import random

cases = [
    ("kppqxyqy", "pqy", "pqxy"),
    ("cadbcadb", "cd", "cad"),        # tie: leftmost
    ("qrst", "tq", ""),               # order matters
    ("a", "a", "a"),
    ("aaa", "aa", "aa"),
    ("xyz", "xyzw", ""),              # t longer than any match
    ("bbaab", "ab", "ab"),
]
for s, t, expected in cases:
    assert shortest_window_with(s, t) == expected, (s, t)


# Cross-check: try pieces by length, left to right, and test the subsequence directly.
def is_subsequence(t, piece):
    it = iter(piece)
    return all(ch in it for ch in t)


def brute(s, t):
    for length in range(1, len(s) + 1):
        for i in range(len(s) - length + 1):
            if is_subsequence(t, s[i:i + length]):
                return s[i:i + length]
    return ""


rng = random.Random(727)
for _ in range(400):
    s = "".join(rng.choice("abc") for _ in range(rng.randint(1, 10)))
    t = "".join(rng.choice("abc") for _ in range(rng.randint(1, 3)))
    assert shortest_window_with(s, t) == brute(s, t), (s, t)

# Long input: many starts, one short answer at the end.
assert shortest_window_with("a" * 14998 + "cb", "ab") == "acb"
