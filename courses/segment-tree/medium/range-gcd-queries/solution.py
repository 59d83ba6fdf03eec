from math import gcd


class RangeGcd:
    def __init__(self, nums):
        self.n = len(nums)
        self.tree = [0] * self.n + list(nums)
        for p in range(self.n - 1, 0, -1):
            self.tree[p] = gcd(self.tree[2 * p], self.tree[2 * p + 1])

    def set(self, i, v):
        p = i + self.n
        self.tree[p] = v
        while p > 1:
            p //= 2
            self.tree[p] = gcd(self.tree[2 * p], self.tree[2 * p + 1])

    def gcd_of(self, i, j):
        lo, hi = i + self.n, j + 1 + self.n
        g = 0
        while lo < hi:
            if lo & 1:
                g = gcd(g, self.tree[lo])
                lo += 1
            if hi & 1:
                hi -= 1
                g = gcd(g, self.tree[hi])
            lo //= 2
            hi //= 2
        return g


# --- tests ---
rg = RangeGcd([12, 18, 24, 9])
assert rg.gcd_of(0, 2) == 6 and rg.gcd_of(1, 3) == 3
rg.set(3, 30)
assert rg.gcd_of(0, 3) == 6
assert RangeGcd([7]).gcd_of(0, 0) == 7
odd = RangeGcd([4, 8, 16, 3, 6])
assert [odd.gcd_of(0, 2), odd.gcd_of(2, 3), odd.gcd_of(3, 4)] == [4, 1, 3]
