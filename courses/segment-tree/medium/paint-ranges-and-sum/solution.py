class PaintedRanges:
    def __init__(self, n):
        self.n = n
        self.sums = [0] * (4 * n)
        self.pending = [None] * (4 * n)

    def _cover(self, node, lo, hi, v):
        self.sums[node] = v * (hi - lo + 1)
        self.pending[node] = v

    def _push(self, node, lo, hi):
        v = self.pending[node]
        if v is not None:
            mid = (lo + hi) // 2
            self._cover(2 * node, lo, mid, v)
            self._cover(2 * node + 1, mid + 1, hi, v)
            self.pending[node] = None

    def assign(self, i, j, v, node=1, lo=0, hi=None):
        hi = self.n - 1 if hi is None else hi
        if j < lo or hi < i:
            return
        if i <= lo and hi <= j:
            self._cover(node, lo, hi, v)
            return
        self._push(node, lo, hi)
        mid = (lo + hi) // 2
        self.assign(i, j, v, 2 * node, lo, mid)
        self.assign(i, j, v, 2 * node + 1, mid + 1, hi)
        self.sums[node] = self.sums[2 * node] + self.sums[2 * node + 1]

    def total(self, i, j, node=1, lo=0, hi=None):
        hi = self.n - 1 if hi is None else hi
        if j < lo or hi < i:
            return 0
        if i <= lo and hi <= j:
            return self.sums[node]
        self._push(node, lo, hi)
        mid = (lo + hi) // 2
        return self.total(i, j, 2 * node, lo, mid) + self.total(i, j, 2 * node + 1, mid + 1, hi)


# --- tests ---
import random

pr = PaintedRanges(5)
pr.assign(0, 4, 2)
pr.assign(1, 2, 5)
assert pr.total(0, 4) == 16 and pr.total(2, 3) == 7
pr.assign(1, 3, 0)
assert pr.total(0, 2) == 2            # painting with 0 is a real assignment
pr.assign(0, 4, 0)
assert pr.total(0, 2) == 0            # a zero tag over the whole list must reach below
one = PaintedRanges(1)
one.assign(0, 0, 9)
assert one.total(0, 0) == 9

# Cross-check against a plain list under random calls.
rng = random.Random(13)
for n in (1, 2, 7, 13):
    tree, model = PaintedRanges(n), [0] * n
    for _ in range(200):
        a = rng.randrange(n)
        b = rng.randrange(a, n)
        if rng.random() < 0.5:
            v = rng.randint(0, 3)
            tree.assign(a, b, v)
            model[a:b + 1] = [v] * (b - a + 1)
        else:
            assert tree.total(a, b) == sum(model[a:b + 1]), (n, a, b)
