def wildcard_match(s, p):
    prev = [True] + [False] * len(s)        # the empty pattern matches only the empty text
    for pc in p:
        row = [False] * (len(s) + 1)
        if pc == "*":
            row[0] = prev[0]
            for j in range(1, len(s) + 1):
                row[j] = prev[j] or row[j - 1]
        else:
            for j in range(1, len(s) + 1):
                row[j] = prev[j - 1] and (pc == "?" or pc == s[j - 1])
        prev = row
    return prev[-1]


# --- tests ---
import random
import re

assert wildcard_match("lantern", "l*t?rn") is True
assert wildcard_match("kettle", "*tt?") is False
assert wildcard_match("", "**") is True
assert wildcard_match("", "a*") is False            # a star after a letter cannot rescue it
assert wildcard_match("", "") is True
assert wildcard_match("q", "") is False
assert wildcard_match("ab", "?*?*?") is False       # three ? need three characters
assert wildcard_match("mississippi", "m*iss*p?i") is True
assert wildcard_match("a" * 1000, "*" + "a" * 998 + "?") is True


def brute(s, p):
    pattern = "".join(".*" if c == "*" else "." if c == "?" else re.escape(c) for c in p)
    return re.fullmatch(pattern, s, flags=re.S) is not None


rng = random.Random(252)
for _ in range(400):
    s = "".join(rng.choice("ab") for _ in range(rng.randint(0, 8)))
    p = "".join(rng.choice("ab?**") for _ in range(rng.randint(0, 6)))
    assert wildcard_match(s, p) is brute(s, p), (s, p)
