class Ledger:
    def __init__(self, n):
        self.size = n + 1
        self.tree = [0] * (self.size + 1)

    def _update(self, i, v):
        i += 1
        while i <= self.size:
            self.tree[i] += v
            i += i & -i

    def add(self, l, r, v):
        self._update(l, v)
        self._update(r + 1, -v)

    def read(self, i):
        i += 1
        total = 0
        while i > 0:
            total += self.tree[i]
            i -= i & -i
        return total


# --- tests ---
g = Ledger(5)
g.add(1, 3, 10)
assert g.read(2) == 10
g.add(2, 4, -3)
assert [g.read(i) for i in range(5)] == [0, 10, 7, 7, -3]
one = Ledger(1)
one.add(0, 0, 4)
one.add(0, 0, 4)
assert one.read(0) == 8
