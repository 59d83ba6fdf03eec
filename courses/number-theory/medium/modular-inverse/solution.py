def mod_inverse(a, m):
    old_r, r = a, m
    old_x, x = 1, 0
    while r:
        q = old_r // r
        old_r, r = r, old_r - q * r
        old_x, x = x, old_x - q * x
    if old_r != 1:
        return 0 if m == 1 else -1
    return old_x % m


# --- tests ---
import math

cases = [(5, 13, 8), (10, 25, -1), (0, 1, 0), (0, 7, -1), (1, 2, 1)]
for a, m, expected in cases:
    assert mod_inverse(a, m) == expected, (a, m)

# Cross-check for every pair with m up to 60: search all x directly.
for m in range(2, 61):
    for a in range(m):
        brute = next((x for x in range(m) if a * x % m == 1), -1)
        assert mod_inverse(a, m) == brute, (a, m)
big = 10 ** 18 + 9
assert mod_inverse(123456789, big) * 123456789 % big == 1 and math.gcd(123456789, big) == 1
