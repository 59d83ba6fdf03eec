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
m = RangeMin([5, 2, 6, 3])
assert m.query(0, 3) == 2
m.set(1, 9)
assert m.query(0, 3) == 3
assert m.query(0, 1) == 5
assert m.query(2, 2) == 6
odd = RangeMin([4, 8, 1, 7, 3])
assert [odd.query(i, j) for i, j in [(0, 4), (1, 3), (3, 4), (0, 1)]] == [1, 1, 3, 4]
single = RangeMin([42])
assert single.query(0, 0) == 42
