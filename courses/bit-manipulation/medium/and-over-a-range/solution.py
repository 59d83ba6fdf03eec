def and_over_range(left, right):
    shift = 0
    while left != right:
        left >>= 1
        right >>= 1
        shift += 1
    return left << shift


# --- tests ---
from functools import reduce

assert and_over_range(26, 30) == 24
assert and_over_range(12, 13) == 12
assert and_over_range(7, 8) == 0
assert and_over_range(0, 0) == 0
assert and_over_range(9, 9) == 9
assert and_over_range(2 ** 39, 10 ** 12) == 2 ** 39
assert and_over_range(1, 10 ** 12) == 0
assert all(and_over_range(a, b) == reduce(lambda x, y: x & y, range(a, b + 1))
           for a in range(70) for b in range(a, 70))
