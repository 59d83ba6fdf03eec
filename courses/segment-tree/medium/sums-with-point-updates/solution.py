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
rs = RangeSums([1, 3, 5])
assert rs.total(0, 2) == 9
rs.update(1, 2)
assert rs.total(0, 2) == 8 and rs.total(1, 1) == 2
one = RangeSums([4])
one.update(0, -4)
assert one.total(0, 0) == -4
values = list(range(11))
big = RangeSums(values)
for k in range(11):
    big.update(k, k * k)
    values[k] = k * k
assert all(big.total(a, b) == sum(values[a:b + 1]) for a in range(11) for b in range(a, 11))
