from functools import cache


def dot_star_match(s, p):
    @cache
    def match(i, j):
        if j == len(p):
            return i == len(s)
        first = i < len(s) and p[j] in (s[i], ".")
        if j + 1 < len(p) and p[j + 1] == "*":
            return match(i, j + 2) or (first and match(i + 1, j))
        return first and match(i + 1, j + 1)

    return match(0, 0)


# --- tests ---
import random
import re

assert dot_star_match("aac", "b*a.c*") is True
assert dot_star_match("pizza", ".*z") is False
assert dot_star_match("k", "k.*e*") is True
assert dot_star_match("", "") is True
assert dot_star_match("", "q*.*") is True
assert dot_star_match("ab", "ab*b") is True                  # b* takes nothing, then b
assert dot_star_match("xx", "x") is False                    # the whole string must match
assert dot_star_match("a" * 25, "a*" * 15 + "b") is False    # many stars: fast with the cache


def random_pattern(rng):
    parts = []
    for _ in range(rng.randint(0, 5)):
        parts.append(rng.choice("ab."))
        if rng.random() < 0.4:
            parts.append("*")
    return "".join(parts)


rng = random.Random(756)
for _ in range(500):
    s = "".join(rng.choice("ab") for _ in range(rng.randint(0, 6)))
    p = random_pattern(rng)
    assert dot_star_match(s, p) is (re.fullmatch(p, s) is not None), (s, p)
