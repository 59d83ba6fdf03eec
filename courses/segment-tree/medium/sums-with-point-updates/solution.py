class RangeSums:
    def __init__(self, nums):
        self.n = len(nums)
        self.tree = [0] * self.n + list(nums)
        for p in range(self.n - 1, 0, -1):
            self.tree[p] = self.tree[2 * p] + self.tree[2 * p + 1]

    def update(self, i, v):
        p = i + self.n
        self.tree[p] = v
        while p > 1:
            p //= 2
            self.tree[p] = self.tree[2 * p] + self.tree[2 * p + 1]

    def total(self, i, j):
        lo, hi = i + self.n, j + 1 + self.n
        s = 0
        while lo < hi:
            if lo & 1:
                s += self.tree[lo]
                lo += 1
            if hi & 1:
                hi -= 1
                s += self.tree[hi]
            lo //= 2
            hi //= 2
        return s


# --- tests ---
import random

rs = RangeSums([4, -2, 7, 0, 3])
assert rs.total(1, 3) == 5
rs.update(2, -6)
assert rs.total(0, 4) == -1 and rs.total(2, 2) == -6     # replaced, not increased
one = RangeSums([4])
one.update(0, -4)
assert one.total(0, 0) == -4

rng = random.Random(307)
for n in (1, 2, 5, 9, 16):
    values = [rng.randint(-9, 9) for _ in range(n)]
    tree = RangeSums(values)
    for _ in range(200):
        if rng.random() < 0.4:
            i, v = rng.randrange(n), rng.randint(-9, 9)
            values[i] = v
            tree.update(i, v)
        else:
            a = rng.randrange(n)
            b = rng.randrange(a, n)
            assert tree.total(a, b) == sum(values[a:b + 1]), (values, a, b)
