def longest_shared(a, b):
    if len(b) > len(a):
        a, b = b, a
    prev = [0] * (len(b) + 1)
    for ca in a:
        cur = [0] * (len(b) + 1)
        for j, cb in enumerate(b, 1):
            if ca == cb:
                cur[j] = prev[j - 1] + 1
            else:
                cur[j] = max(prev[j], cur[j - 1])
        prev = cur
    return prev[-1]


# --- tests ---
import random
from itertools import combinations

assert longest_shared("orchard", "radish") == 3
assert longest_shared("pq", "rst") == 0
assert longest_shared("aa", "a") == 1
assert longest_shared("m", "m") == 1
assert longest_shared("abab", "baba") == 3
assert longest_shared("kayak", "kayak") == 5


def is_subsequence(small, big):
    it = iter(big)
    return all(ch in it for ch in small)


def brute(a, b):
    for size in range(min(len(a), len(b)), 0, -1):
        if any(is_subsequence(c, b) for c in combinations(a, size)):
            return size
    return 0


rng = random.Random(119)
for _ in range(300):
    a = "".join(rng.choice("abc") for _ in range(rng.randint(1, 8)))
    b = "".join(rng.choice("abc") for _ in range(rng.randint(1, 8)))
    assert longest_shared(a, b) == brute(a, b), (a, b)
