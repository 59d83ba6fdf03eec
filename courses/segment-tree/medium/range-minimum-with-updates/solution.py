class RangeMin:
    def __init__(self, nums):
        self.n = len(nums)
        self.tree = [0] * self.n + list(nums)
        for i in range(self.n - 1, 0, -1):
            self.tree[i] = min(self.tree[2 * i], self.tree[2 * i + 1])

    def set(self, i, value):
        i += self.n
        self.tree[i] = value
        while i > 1:
            i //= 2
            self.tree[i] = min(self.tree[2 * i], self.tree[2 * i + 1])

    def query(self, l, r):
        best = float("inf")
        lo, hi = l + self.n, r + self.n + 1
        while lo < hi:
            if lo & 1:
                best = min(best, self.tree[lo])
                lo += 1
            if hi & 1:
                hi -= 1
                best = min(best, self.tree[hi])
            lo //= 2
            hi //= 2
        return best


# --- tests ---
import random

m = RangeMin([5, 2, 6, 3, 8])
assert m.query(0, 3) == 2
m.set(1, 9)
assert [m.query(0, 3), m.query(0, 1)] == [3, 5]
m.set(4, -1)
assert m.query(2, 4) == -1
assert RangeMin([42]).query(0, 0) == 42

# Cross-check against min() of the slice under random calls, on several list lengths.
rng = random.Random(59)
for n in (1, 2, 5, 8, 13):
    values = [rng.randint(-20, 20) for _ in range(n)]
    tree = RangeMin(values)
    for _ in range(200):
        if rng.random() < 0.3:
            i, v = rng.randrange(n), rng.randint(-20, 20)
            values[i] = v
            tree.set(i, v)
        else:
            l = rng.randrange(n)
            r = rng.randrange(l, n)
            assert tree.query(l, r) == min(values[l:r + 1]), (values, l, r)
