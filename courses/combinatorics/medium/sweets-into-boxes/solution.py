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
assert sweets_into_boxes(5, 2, 1) == 4
assert sweets_into_boxes(4, 3, 0) == 15
assert sweets_into_boxes(5, 3, 2) == 0
assert sweets_into_boxes(0, 1, 0) == 1
assert sweets_into_boxes(6, 3, 2) == 1
assert sweets_into_boxes(7, 3, 1) == sum(1 for p in product(range(8), repeat=3) if sum(p) == 7 and min(p) >= 1)
