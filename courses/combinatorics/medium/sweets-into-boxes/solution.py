MOD = 10 ** 9 + 7


def sweets_into_boxes(n, k, m):
    r = n - k * m
    if r < 0:
        return 0
    top, bottom = r + k - 1, k - 1
    num = den = 1
    for i in range(bottom):
        num = num * (top - i) % MOD
        den = den * (i + 1) % MOD
    return num * pow(den, MOD - 2, MOD) % MOD


# --- tests ---
from itertools import product

cases = [(7, 3, 2, 3), (5, 2, 0, 6), (4, 3, 2, 0), (0, 1, 0, 1), (6, 3, 2, 1), (9, 1, 4, 1)]
for n, k, m, expected in cases:
    assert sweets_into_boxes(n, k, m) == expected, (n, k, m)

# Cross-check: try every split into k boxes for small sizes.
for k in range(1, 4):
    for n in range(0, 8):
        for m in range(0, 3):
            brute = sum(1 for p in product(range(n + 1), repeat=k) if sum(p) == n and min(p) >= m)
            assert sweets_into_boxes(n, k, m) == brute, (n, k, m)
assert sweets_into_boxes(10 ** 6, 10 ** 5, 10) == 1        # every box gets exactly 10
