class Fenwick:
    def __init__(self, values):
        self.n = len(values)
        self.tree = [0] + list(values)
        for i in range(1, self.n + 1):
            j = i + (i & -i)
            if j <= self.n:
                self.tree[j] += self.tree[i]

    def prefix(self, i):
        total = 0
        while i > 0:
            total += self.tree[i]
            i -= i & -i
        return total

    def add(self, i, delta):
        i += 1
        while i <= self.n:
            self.tree[i] += delta
            i += i & -i


# --- tests ---
import random

f = Fenwick([3, 2, -1, 6, 5])
assert [f.prefix(i) for i in range(6)] == [0, 3, 5, 4, 10, 15]
f.add(2, 4)
assert f.prefix(3) == 8 and f.prefix(2) == 5 and f.prefix(5) == 19
f = Fenwick([4, -4, 4, -4])
assert f.prefix(3) == 4 and f.prefix(4) == 0
f.add(1, 10)
assert f.prefix(2) == 10
assert Fenwick([]).prefix(0) == 0
g = Fenwick([7])
g.add(0, -7)
assert g.prefix(1) == 0

# The linear build must agree with plain sums, also after a series of adds.
rng = random.Random(41)
for n in range(0, 40):
    vals = [rng.randint(-50, 50) for _ in range(n)]
    h = Fenwick(vals)
    for _ in range(5):
        if n:
            i, d = rng.randrange(n), rng.randint(-9, 9)
            vals[i] += d
            h.add(i, d)
        assert all(h.prefix(i) == sum(vals[:i]) for i in range(n + 1))
