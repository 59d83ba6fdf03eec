def scrambled_inside(p, t):
    m = len(p)
    if m > len(t):
        return False
    need = [0] * 26
    have = [0] * 26
    for ch in p:
        need[ord(ch) - 97] += 1
    for ch in t[:m]:
        have[ord(ch) - 97] += 1
    matches = sum(1 for i in range(26) if need[i] == have[i])
    if matches == 26:
        return True

    def change(i, delta):
        nonlocal matches
        if have[i] == need[i]:
            matches -= 1
        have[i] += delta
        if have[i] == need[i]:
            matches += 1

    for right in range(m, len(t)):
        change(ord(t[right]) - 97, 1)
        change(ord(t[right - m]) - 97, -1)
        if matches == 26:
            return True
    return False


# --- tests ---
import random
from collections import Counter

assert scrambled_inside("loop", "xpoolz") is True
assert scrambled_inside("loop", "plopxo") is False
assert scrambled_inside("abc", "ab") is False           # pattern longer than the text
assert scrambled_inside("q", "q") is True
assert scrambled_inside("ba", "ab") is True             # the very first window
assert scrambled_inside("ba", "xxab") is True           # the very last window


def brute(p, t):
    return any(Counter(t[i:i + len(p)]) == Counter(p) for i in range(len(t) - len(p) + 1))


rng = random.Random(305)
for _ in range(400):
    p = "".join(rng.choice("abc") for _ in range(rng.randint(1, 4)))
    t = "".join(rng.choice("abc") for _ in range(rng.randint(1, 10)))
    assert scrambled_inside(p, t) is brute(p, t), (p, t)
