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
assert nth_multiple(4, 2, 3) == 6
assert nth_multiple(1, 2, 3) == 2
assert nth_multiple(5, 2, 4) == 10
assert nth_multiple(3, 6, 4) == 8
assert nth_multiple(10**9, 40000, 40000) == 999720007
