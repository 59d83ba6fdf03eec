def isqrt(x):
    lo, hi = 0, x
    while lo < hi:
        mid = (lo + hi + 1) // 2
        if mid * mid <= x:
            lo = mid
        else:
            hi = mid - 1
    return lo


# --- tests ---
assert isqrt(8) == 2
assert isqrt(16) == 4
assert isqrt(0) == 0
assert isqrt(1) == 1
assert isqrt(2**62 - 1) == 2**31 - 1
assert isqrt((10**9 + 7) ** 2 - 1) == 10**9 + 6
