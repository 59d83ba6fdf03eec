from functools import cache


def is_scramble(s, t):
    @cache
    def scr(a, b):
        if a == b:
            return True
        if sorted(a) != sorted(b):
            return False
        n = len(a)
        for k in range(1, n):
            if scr(a[:k], b[:k]) and scr(a[k:], b[k:]):
                return True
            if scr(a[:k], b[n - k:]) and scr(a[k:], b[:n - k]):
                return True
        return False

    return len(s) == len(t) and scr(s, t)


# --- tests ---
import random
from functools import lru_cache

assert is_scramble("stone", "notes") is True
assert is_scramble("stone", "onset") is False
assert is_scramble("aab", "abb") is False
assert is_scramble("q", "q") is True
assert is_scramble("ab", "ba") is True
assert is_scramble("abc", "bca") is True
assert is_scramble("abcdefghijklmnopqrstuvwxy", "yxwvutsrqponmlkjihgfedcba") is True


@lru_cache(maxsize=None)
def every_scramble(s):
    # All strings the rule can produce from s, built straight from the definition.
    if len(s) == 1:
        return frozenset([s])
    out = set()
    for k in range(1, len(s)):
        for a in every_scramble(s[:k]):
            for b in every_scramble(s[k:]):
                out.add(a + b)
                out.add(b + a)
    return frozenset(out)


rng = random.Random(5153)
for _ in range(300):
    n = rng.randint(1, 6)
    s = "".join(rng.choice("abc") for _ in range(n))
    t = "".join(rng.sample(s, n)) if rng.random() < 0.8 else "".join(rng.choice("abc") for _ in range(n))
    assert is_scramble(s, t) == (t in every_scramble(s)), (s, t)
