from functools import lru_cache


def cheapest_cuts(n, cuts):
    p = [0] + sorted(cuts) + [n]

    @lru_cache(maxsize=None)
    def cost(i, j):
        if j - i < 2:
            return 0
        return p[j] - p[i] + min(cost(i, k) + cost(k, j) for k in range(i + 1, j))

    return cost(0, len(p) - 1)


# --- tests ---
import random
from itertools import permutations

assert cheapest_cuts(8, [2, 5, 6]) == 16
assert cheapest_cuts(12, [3, 8, 1, 10, 6]) == 31
assert cheapest_cuts(10, [4]) == 10
assert cheapest_cuts(5 * 10 ** 8, [1, 2 * 10 ** 8]) == 5 * 10 ** 8 + 2 * 10 ** 8


def brute(n, cuts):
    best = None
    for order in permutations(cuts):
        pieces, total = [(0, n)], 0
        for c in order:
            lo, hi = next(p for p in pieces if p[0] < c < p[1])
            total += hi - lo
            pieces.remove((lo, hi))
            pieces += [(lo, c), (c, hi)]
        best = total if best is None else min(best, total)
    return best


rng = random.Random(745)
for _ in range(150):
    n = rng.randint(2, 20)
    cuts = rng.sample(range(1, n), rng.randint(1, min(5, n - 1)))
    assert cheapest_cuts(n, cuts) == brute(n, cuts), (n, cuts)
