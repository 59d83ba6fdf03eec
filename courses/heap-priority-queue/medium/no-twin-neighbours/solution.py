import heapq
from collections import Counter


def no_twin_neighbours(s):
    heap = [(-c, ch) for ch, c in Counter(s).items()]
    heapq.heapify(heap)
    out = []
    held = None
    while heap:
        count, ch = heapq.heappop(heap)
        out.append(ch)
        if held:
            heapq.heappush(heap, held)
        held = (count + 1, ch) if count + 1 < 0 else None
    return "".join(out) if not held else ""


# --- tests ---
import random
from itertools import permutations


def valid(s, r):
    return sorted(s) == sorted(r) and all(a != b for a, b in zip(r, r[1:]))


assert no_twin_neighbours("yeeye") == "eyeye"
assert no_twin_neighbours("pqppp") == ""
assert no_twin_neighbours("rrqs") == "rqrs"
for s in ["a", "ab", "zzyzx", "bbbac", "mmmnnnoo", "hhhhgggfe"]:  # "bbbac": exactly ⌈n/2⌉ b's
    assert valid(s, no_twin_neighbours(s)), s
for s in ["aa", "bbbbac", "kkkkkmn"]:
    assert no_twin_neighbours(s) == "", s

rng = random.Random(5)
for _ in range(300):
    s = "".join(rng.choice("abc") for _ in range(rng.randint(1, 7)))
    possible = any(all(a != b for a, b in zip(p, p[1:])) for p in set(permutations(s)))
    r = no_twin_neighbours(s)
    assert (r != "") == possible, s
    if possible:
        assert valid(s, r), (s, r)
