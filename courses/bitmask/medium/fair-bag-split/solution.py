def fair_split(bags, k):
    n = len(bags)
    full = (1 << n) - 1
    total = [0] * (1 << n)
    for mask in range(1, 1 << n):
        low = mask & -mask
        total[mask] = total[mask ^ low] + bags[low.bit_length() - 1]
    best = total[:]
    for _ in range(2, k + 1):
        nxt = best[:]
        for mask in range(1, 1 << n):
            sub = mask
            while sub:
                share = max(total[sub], best[mask ^ sub])
                if share < nxt[mask]:
                    nxt[mask] = share
                sub = (sub - 1) & mask
        best = nxt
    return best[full]


# --- tests ---
import itertools
import random

assert fair_split([12, 7, 9, 4, 11], 2) == 22
assert fair_split([5, 9, 2, 6, 3, 8, 4], 3) == 13
assert fair_split([3, 3, 2, 2, 2], 2) == 6
assert fair_split([5, 5], 2) == 5
assert fair_split([1, 1, 1, 100], 4) == 100


def split_by_labels(bags, k):
    best = float("inf")
    for labels in itertools.product(range(k), repeat=len(bags)):
        shares = [0] * k
        for b, child in zip(bags, labels):
            shares[child] += b
        best = min(best, max(shares))
    return best


rng = random.Random(54)
for _ in range(150):
    n = rng.randint(2, 6)
    bags = [rng.randint(1, 12) for _ in range(n)]
    k = rng.randint(2, min(n, 3))
    assert fair_split(bags, k) == split_by_labels(bags, k), (bags, k)
