def choose(n, k):
    if k < 0 or k > n:
        return 0
    k = min(k, n - k)
    r = 1
    for i in range(1, k + 1):
        r = r * (n - k + i) // i
    return r


# --- tests ---
from math import comb
assert choose(5, 2) == 10
assert choose(40, 20) == 137846528820
assert choose(3, 5) == 0
assert choose(0, 0) == 1
assert choose(7, 7) == 1
assert all(choose(n, k) == comb(n, k) for n in range(60) for k in range(n + 1))
