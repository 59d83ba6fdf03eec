class RangeSums:
    def __init__(self, nums):
        self.n = len(nums)
        self.vals = list(nums)
        self.tree = [0] * (self.n + 1)
        for i, v in enumerate(nums, 1):
            self.tree[i] += v
            parent = i + (i & -i)
            if parent <= self.n:
                self.tree[parent] += self.tree[i]

    def update(self, i, value):
        delta = value - self.vals[i]
        self.vals[i] = value
        i += 1
        while i <= self.n:
            self.tree[i] += delta
            i += i & -i

    def _prefix(self, i):
        total = 0
        while i > 0:
            total += self.tree[i]
            i -= i & -i
        return total

    def sum_range(self, l, r):
        return self._prefix(r + 1) - self._prefix(l)


# --- tests ---
import random

s = RangeSums([4, -1, 6, 2])
assert s.sum_range(1, 3) == 7
s.update(2, 0)
assert s.sum_range(1, 3) == 1
assert s.sum_range(0, 0) == 4
t = RangeSums([3, 3])
t.update(0, 3)
assert t.sum_range(0, 1) == 6
data = [4, -2, 7, 0, 3, 3, -5, 8]
t = RangeSums(data)
assert all(t.sum_range(l, r) == sum(data[l:r + 1]) for l in range(8) for r in range(l, 8))
t.update(7, 0)
assert t.sum_range(0, 7) == sum(data) - 8

rng = random.Random(44)
for _ in range(40):
    plain = [rng.randint(-9, 9) for _ in range(rng.randint(1, 10))]
    sums = RangeSums(plain)
    for _ in range(30):
        if rng.random() < 0.5:
            i, v = rng.randrange(len(plain)), rng.randint(-9, 9)
            plain[i] = v
            sums.update(i, v)
        else:
            l = rng.randrange(len(plain))
            r = rng.randrange(l, len(plain))
            assert sums.sum_range(l, r) == sum(plain[l:r + 1])
