def combine(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (a[0] + b[0], max(a[1], a[0] + b[1]), max(b[2], b[0] + a[2]), max(a[3], b[3], a[2] + b[1]))


class BestStretch:
    def __init__(self, nums):
        self.n = len(nums)
        self.tree = [None] * self.n + [(x, x, x, x) for x in nums]
        for i in range(self.n - 1, 0, -1):
            self.tree[i] = combine(self.tree[2 * i], self.tree[2 * i + 1])

    def set(self, i, value):
        i += self.n
        self.tree[i] = (value, value, value, value)
        while i > 1:
            i //= 2
            self.tree[i] = combine(self.tree[2 * i], self.tree[2 * i + 1])

    def best(self, l, r):
        left = right = None
        lo, hi = l + self.n, r + self.n + 1
        while lo < hi:
            if lo & 1:
                left = combine(left, self.tree[lo])
                lo += 1
            if hi & 1:
                hi -= 1
                right = combine(self.tree[hi], right)
            lo //= 2
            hi //= 2
        return combine(left, right)[3]


# --- tests ---
import random


def brute(a, l, r):
    return max(sum(a[i:j + 1]) for i in range(l, r + 1) for j in range(i, r + 1))


data = [3, -5, 4, -1, -2, 6, -8, 2, 5]
b = BestStretch(data)
assert [b.best(0, 8), b.best(0, 3), b.best(6, 6)] == [7, 4, -8]
b.set(6, 1)
assert b.best(2, 8) == 15

# Cross-check against all runs of the slice under random calls, on several list lengths.
rng = random.Random(6)
for n in (1, 2, 5, 13):
    arr = [rng.randint(-9, 9) for _ in range(n)]
    t = BestStretch(arr)
    for _ in range(250):
        if rng.random() < 0.3:
            i, v = rng.randrange(n), rng.randint(-9, 9)
            arr[i] = v
            t.set(i, v)
        else:
            l = rng.randrange(n)
            r = rng.randrange(l, n)
            assert t.best(l, r) == brute(arr, l, r), (arr, l, r)
