from functools import lru_cache


def can_split(s, words):
    vocab = set(words)
    longest = max((len(w) for w in vocab), default=0)
    n = len(s)

    @lru_cache(maxsize=None)
    def can(i):
        if i == n:
            return True
        for j in range(i + 1, min(n, i + longest) + 1):
            if s[i:j] in vocab and can(j):
                return True
        return False

    return can(0)


# --- tests ---
import random

assert can_split("sunflowerpot", ["sun", "flower", "sunflower", "pot", "flow"]) is True
assert can_split("carpeted", ["car", "pet", "carpet", "ted"]) is False
assert can_split("abc", []) is False
assert can_split("aaaaaa", ["aaa", "aaaa"]) is True        # longest-first would strand "aa"
assert can_split("a" * 300 + "b", ["a", "aa", "aaa"]) is False   # fast with the cache


def brute(s, words):
    if not s:
        return True
    return any(s.startswith(w) and brute(s[len(w):], words) for w in set(words) if w)


rng = random.Random(801)
for _ in range(400):
    words = ["".join(rng.choice("ab") for _ in range(rng.randint(1, 3))) for _ in range(rng.randint(0, 4))]
    s = "".join(rng.choice("ab") for _ in range(rng.randint(1, 10)))
    assert can_split(s, words) is brute(s, words), (s, words)
