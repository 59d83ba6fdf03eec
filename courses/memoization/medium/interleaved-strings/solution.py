from functools import cache


def interleaved(a, b, c):
    if len(a) + len(b) != len(c):
        return False

    @cache
    def ok(i, j):
        if i == len(a) and j == len(b):
            return True
        k = i + j
        if i < len(a) and a[i] == c[k] and ok(i + 1, j):
            return True
        return j < len(b) and b[j] == c[k] and ok(i, j + 1)

    return ok(0, 0)


# --- tests ---
import random
from itertools import combinations

assert interleaved("ab", "ac", "acab") is True
assert interleaved("xy", "xz", "xzyx") is False
assert interleaved("", "", "") is True
assert interleaved("abc", "", "abc") is True
assert interleaved("ab", "ac", "acabz") is False           # an extra character
assert interleaved("a" * 120, "a" * 120, "a" * 239 + "b") is False   # fast with the cache


def brute(a, b, c):
    if len(a) + len(b) != len(c):
        return False
    for picked in combinations(range(len(c)), len(a)):     # the positions that come from a
        rest = [k for k in range(len(c)) if k not in set(picked)]
        if "".join(c[k] for k in picked) == a and "".join(c[k] for k in rest) == b:
            return True
    return False


rng = random.Random(789)
for _ in range(400):
    a = "".join(rng.choice("ab") for _ in range(rng.randint(0, 4)))
    b = "".join(rng.choice("ab") for _ in range(rng.randint(0, 4)))
    if rng.random() < 0.5:                                  # a real interleaving, sometimes spoiled
        pool, c = [list(a), list(b)], []
        while pool[0] or pool[1]:
            side = rng.choice([i for i in (0, 1) if pool[i]])
            c.append(pool[side].pop(0))
        c = "".join(c)
    else:
        c = "".join(rng.choice("ab") for _ in range(len(a) + len(b)))
    assert interleaved(a, b, c) is brute(a, b, c), (a, b, c)
