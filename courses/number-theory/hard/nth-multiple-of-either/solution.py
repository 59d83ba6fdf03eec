from math import gcd


def nth_multiple(n, a, b, mod=10**9 + 7):
    lcm = a * b // gcd(a, b)
    lo, hi = 1, n * min(a, b)
    while lo < hi:
        mid = (lo + hi) // 2
        if mid // a + mid // b - mid // lcm >= n:
            hi = mid
        else:
            lo = mid + 1
    return lo % mod


# --- tests ---
import heapq
import random

cases = [(5, 4, 6, 16), (6, 3, 5, 12), (3, 7, 7, 21), (1, 9, 4, 4)]
for n, a, b, expected in cases:
    assert nth_multiple(n, a, b) == expected, (n, a, b)


# Cross-check: merge the two lists of multiples, skipping repeats.
def brute(n, a, b):
    seen = sorted(set(heapq.merge(range(a, a * n + 1, a), range(b, b * n + 1, b))))
    return seen[n - 1]


rng = random.Random(878)
for _ in range(300):
    n, a, b = rng.randint(1, 60), rng.randint(2, 15), rng.randint(2, 15)
    assert nth_multiple(n, a, b) == brute(n, a, b), (n, a, b)
assert nth_multiple(2 * 10 ** 9, 50000, 50000) == 50000 * 2 * 10 ** 9 % (10 ** 9 + 7)     # reduced modulo p
