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
pr = PaintedRanges(5)
pr.assign(0, 4, 2)
pr.assign(1, 2, 5)
assert pr.total(0, 4) == 16 and pr.total(2, 3) == 7
pr.assign(0, 4, 0)
assert pr.total(0, 4) == 0
one = PaintedRanges(1)
one.assign(0, 0, 9)
assert one.total(0, 0) == 9
model = [0] * 13
tree = PaintedRanges(13)
for step in range(40):
    a, b = sorted(((step * 5) % 13, (step * 7 + 3) % 13))
    tree.assign(a, b, step % 4)
    model[a:b + 1] = [step % 4] * (b - a + 1)
    assert tree.total(b // 2, b) == sum(model[b // 2:b + 1])
