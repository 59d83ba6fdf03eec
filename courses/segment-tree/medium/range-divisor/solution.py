from math import gcd


class RangeGcd:
    def __init__(self, nums):
        self.n = len(nums)
        self.tree = [0] * self.n + list(nums)
        for i in range(self.n - 1, 0, -1):
            self.tree[i] = gcd(self.tree[2 * i], self.tree[2 * i + 1])

    def set(self, i, value):
        i += self.n
        self.tree[i] = value
        while i > 1:
            i //= 2
            self.tree[i] = gcd(self.tree[2 * i], self.tree[2 * i + 1])

    def gcd(self, l, r):
        acc = 0
        lo, hi = l + self.n, r + self.n + 1
        while lo < hi:
            if lo & 1:
                acc = gcd(acc, self.tree[lo])
                lo += 1
            if hi & 1:
                hi -= 1
                acc = gcd(acc, self.tree[hi])
            lo //= 2
            hi //= 2
        return acc


# --- tests ---
import math
import random
from functools import reduce

g = RangeGcd([12, 18, 24, 9])
assert g.gcd(0, 2) == 6
assert g.gcd(1, 3) == 3
g.set(3, 30)
assert g.gcd(0, 3) == 6
assert g.gcd(3, 3) == 30          # a single value is its own gcd, not 1
assert RangeGcd([7]).gcd(0, 0) == 7

# Cross-check against a direct gcd of the slice under random calls.
rng = random.Random(41)
for n in (1, 3, 6, 11):
    values = [rng.choice([2, 3, 4, 6, 9, 12, 18, 35]) for _ in range(n)]
    tree = RangeGcd(values)
    for _ in range(200):
        if rng.random() < 0.3:
            i, v = rng.randrange(n), rng.choice([2, 3, 4, 6, 9, 12, 18, 35])
            values[i] = v
            tree.set(i, v)
        else:
            l = rng.randrange(n)
            r = rng.randrange(l, n)
            assert tree.gcd(l, r) == reduce(math.gcd, values[l:r + 1]), (values, l, r)
