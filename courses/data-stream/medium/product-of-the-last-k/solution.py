class ProductStream:
    def __init__(self):
        self.prefix = [1]

    def add(self, x):
        if x == 0:
            self.prefix = [1]
        else:
            self.prefix.append(self.prefix[-1] * x)

    def product(self, k):
        if k >= len(self.prefix):
            return 0
        return self.prefix[-1] // self.prefix[-1 - k]


# --- tests ---
import random
from math import prod

s = ProductStream()
for x in (4, 2, 0, 3, 5):
    s.add(x)
assert [s.product(1), s.product(2), s.product(3)] == [5, 15, 0]
s.add(2)
assert [s.product(3), s.product(5)] == [30, 0]
t = ProductStream()
t.add(7)
assert t.product(1) == 7
t.add(0)
assert [t.product(1), t.product(2)] == [0, 0]
t.add(1)
assert t.product(1) == 1

rng = random.Random(1352)
for _ in range(200):
    stream, seen = ProductStream(), []
    for _ in range(12):
        x = rng.choice([0, 1, 2, 3, 5])
        stream.add(x)
        seen.append(x)
        k = rng.randint(1, len(seen))
        assert stream.product(k) == prod(seen[-k:]), (seen, k)
