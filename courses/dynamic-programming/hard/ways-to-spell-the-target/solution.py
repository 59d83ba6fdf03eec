def ways_to_spell(s, t):
    m = len(t)
    ways = [1] + [0] * m                 # ways[j]: spellings of t[:j] from the letters seen
    for ch in s:
        for j in range(m, 0, -1):
            if t[j - 1] == ch:
                ways[j] += ways[j - 1]
    return ways[m]


# --- tests ---
import random
from itertools import combinations
from math import comb

assert ways_to_spell("shoeshop", "sho") == 4
assert ways_to_spell("teetotal", "tot") == 2
assert ways_to_spell("o", "oo") == 0              # one letter cannot be used twice
assert ways_to_spell("ab", "abc") == 0            # target longer than s
assert ways_to_spell("kiwi", "kiwi") == 1
assert ways_to_spell("a" * 900, "a" * 450) == comb(900, 450)


def brute(s, t):
    return sum(1 for pos in combinations(range(len(s)), len(t)) if all(s[p] == c for p, c in zip(pos, t)))


rng = random.Random(241)
for _ in range(300):
    s = "".join(rng.choice("ab") for _ in range(rng.randint(1, 11)))
    t = "".join(rng.choice("ab") for _ in range(rng.randint(1, 4)))
    assert ways_to_spell(s, t) == brute(s, t), (s, t)
