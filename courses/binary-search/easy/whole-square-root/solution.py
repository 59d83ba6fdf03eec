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
assert whole_sqrt(8) == 2
assert whole_sqrt(16) == 4
assert whole_sqrt(0) == 0
assert whole_sqrt(1) == 1
assert whole_sqrt(2 ** 31 - 1) == 46340
from math import isqrt
assert all(whole_sqrt(n) == isqrt(n) for n in range(2000))
