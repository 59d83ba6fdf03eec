def boats_needed(weights, limit):
    weights = sorted(weights)
    lo, hi = 0, len(weights) - 1
    boats = 0
    while lo <= hi:
        if weights[lo] + weights[hi] <= limit:
            lo += 1
        hi -= 1
        boats += 1
    return boats


# --- tests ---
import random
from functools import lru_cache

cases = [
    ([4, 1, 3, 2, 5], 5, 3),
    ([6, 3, 3, 6, 2], 6, 4),
    ([7], 9, 1),
    ([1, 2, 3, 4], 5, 2),          # light-end pairing would need 3
    ([2, 2, 2, 2], 4, 2),
    ([3, 3, 3], 5, 3),             # nobody can share
    ([1, 2, 3, 4, 5], 6, 3),       # the middle person rides alone
]
for weights, limit, expected in cases:
    assert boats_needed(weights, limit) == expected, (weights, limit)


# Cross-check: the first remaining person rides alone or with any partner that fits.
def brute(weights, limit):
    @lru_cache(maxsize=None)
    def go(rest):
        if not rest:
            return 0
        first, others = rest[0], rest[1:]
        best = 1 + go(others)
        for k, w in enumerate(others):
            if first + w <= limit:
                best = min(best, 1 + go(others[:k] + others[k + 1:]))
        return best

    return go(tuple(weights))


rng = random.Random(881)
for _ in range(300):
    limit = rng.randint(1, 10)
    weights = [rng.randint(1, limit) for _ in range(rng.randint(1, 8))]
    assert boats_needed(weights, limit) == brute(weights, limit), (weights, limit)

# Large inputs: everyone at the limit rides alone; pairs of light people share.
assert boats_needed([30000] * 40000, 30000) == 40000
assert boats_needed([1] * 39999, 2) == 20000
