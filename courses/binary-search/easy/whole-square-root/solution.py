def whole_sqrt(n):
    lo, hi = 0, n
    while lo < hi:
        mid = (lo + hi + 1) // 2
        if mid * mid <= n:
            lo = mid
        else:
            hi = mid - 1
    return lo


# --- tests ---
from math import isqrt

assert whole_sqrt(30) == 5
assert whole_sqrt(49) == 7
for n, root in [(0, 0), (1, 1), (2, 1), (3, 1), (4, 2), (10 ** 12, 10 ** 6), (10 ** 12 - 1, 10 ** 6 - 1)]:
    assert whole_sqrt(n) == root, n
assert all(whole_sqrt(n) == isqrt(n) for n in range(3000))
