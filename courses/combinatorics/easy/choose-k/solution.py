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

cases = [(6, 2, 15), (30, 15, 155117520), (3, 5, 0), (0, 0, 1), (7, 7, 1), (7, 0, 1)]
for n, k, expected in cases:
    assert choose(n, k) == expected, (n, k)
assert all(choose(n, k) == comb(n, k) for n in range(80) for k in range(n + 3))
assert choose(1200, 600) == comb(1200, 600)
