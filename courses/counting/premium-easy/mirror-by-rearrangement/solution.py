def can_mirror(s):
    odd = set()
    for ch in s:
        if ch in odd:
            odd.remove(ch)
        else:
            odd.add(ch)
    return len(odd) <= 1


# --- tests ---
import random
from itertools import permutations

assert can_mirror("vveel") is True
assert can_mirror("tattoo") is False
for s, expected in [("a", True), ("bba", True), ("aabbccd", True), ("abcabd", False), ("ab", False)]:
    assert can_mirror(s) is expected, s

rng = random.Random(266)
for _ in range(200):
    s = "".join(rng.choice("abc") for _ in range(rng.randint(1, 6)))
    assert can_mirror(s) is any(p == p[::-1] for p in permutations(s)), s
