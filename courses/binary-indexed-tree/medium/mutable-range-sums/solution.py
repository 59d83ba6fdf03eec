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
s = RangeSums([1, 3, 5])
assert s.sum_range(0, 2) == 9
s.update(1, 2)
assert s.sum_range(0, 2) == 8
assert s.sum_range(1, 1) == 2
data = [4, -2, 7, 0, 3, 3, -5, 8]
t = RangeSums(data)
assert all(t.sum_range(l, r) == sum(data[l:r + 1]) for l in range(8) for r in range(l, 8))
t.update(7, 0)
assert t.sum_range(0, 7) == sum(data) - 8
