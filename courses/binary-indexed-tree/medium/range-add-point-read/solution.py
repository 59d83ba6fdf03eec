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
h = Ledger(2)
h.add(0, 1, 5)
h.add(1, 1, -5)
assert h.read(0) == 5 and h.read(1) == 0
one = Ledger(1)
one.add(0, 0, 4)
one.add(0, 0, 4)
assert one.read(0) == 8

import random

rng = random.Random(45)
for _ in range(40):
    n = rng.randint(1, 10)
    ledger, plain = Ledger(n), [0] * n
    for _ in range(30):
        l = rng.randrange(n)
        r = rng.randrange(l, n)
        if rng.random() < 0.5:
            v = rng.randint(-9, 9)
            ledger.add(l, r, v)
            for i in range(l, r + 1):
                plain[i] += v
        else:
            assert ledger.read(l) == plain[l]
