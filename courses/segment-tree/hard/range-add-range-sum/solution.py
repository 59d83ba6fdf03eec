class RangeAdder:
    def __init__(self, n):
        self.n = n
        self.sum = [0] * (4 * n)
        self.lazy = [0] * (4 * n)

    def _apply(self, node, lo, hi, v):
        self.sum[node] += v * (hi - lo + 1)
        self.lazy[node] += v

    def _push(self, node, lo, hi):
        if self.lazy[node]:
            mid = (lo + hi) // 2
            self._apply(2 * node, lo, mid, self.lazy[node])
            self._apply(2 * node + 1, mid + 1, hi, self.lazy[node])
            self.lazy[node] = 0

    def _update(self, node, lo, hi, l, r, v):
        if r < lo or hi < l:
            return
        if l <= lo and hi <= r:
            self._apply(node, lo, hi, v)
            return
        self._push(node, lo, hi)
        mid = (lo + hi) // 2
        self._update(2 * node, lo, mid, l, r, v)
        self._update(2 * node + 1, mid + 1, hi, l, r, v)
        self.sum[node] = self.sum[2 * node] + self.sum[2 * node + 1]

    def _query(self, node, lo, hi, l, r):
        if r < lo or hi < l:
            return 0
        if l <= lo and hi <= r:
            return self.sum[node]
        self._push(node, lo, hi)
        mid = (lo + hi) // 2
        return self._query(2 * node, lo, mid, l, r) + self._query(2 * node + 1, mid + 1, hi, l, r)

    def add(self, l, r, v):
        self._update(1, 0, self.n - 1, l, r, v)

    def total(self, l, r):
        return self._query(1, 0, self.n - 1, l, r)


# --- tests ---
import random

a = RangeAdder(5)
a.add(1, 3, 2)
assert a.total(0, 4) == 6
a.add(0, 1, 5)
assert a.total(1, 2) == 9
a.add(2, 4, -3)
assert a.total(0, 4) == 7
assert [a.total(i, i) for i in range(5)] == [5, 7, -1, -1, -3]
b = RangeAdder(1)
b.add(0, 0, -3)
assert b.total(0, 0) == -3

# Cross-check against a plain list under random calls, on several list lengths.
rng = random.Random(7)
for n in (1, 2, 6, 17):
    tree, plain = RangeAdder(n), [0] * n
    for _ in range(250):
        l = rng.randrange(n)
        r = rng.randrange(l, n)
        if rng.random() < 0.5:
            v = rng.randint(-5, 5)
            tree.add(l, r, v)
            for i in range(l, r + 1):
                plain[i] += v
        else:
            assert tree.total(l, r) == sum(plain[l:r + 1]), (n, l, r)
