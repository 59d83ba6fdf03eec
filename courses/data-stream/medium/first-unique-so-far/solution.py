class FirstUnique:
    def __init__(self, values):
        self.once = {}
        self.many = set()
        for v in values:
            self.add(v)

    def add(self, v):
        if v in self.many:
            return
        if v in self.once:
            del self.once[v]
            self.many.add(v)
        else:
            self.once[v] = None

    def first(self):
        return next(iter(self.once), -1)


# --- tests ---
import random

f = FirstUnique([6, 1, 6, 9])
got = [f.first()]
for v in (1, 4, 9, 4, 6):
    f.add(v)
    got.append(f.first())
assert got == [1, 9, 9, 4, -1, -1]
assert FirstUnique([]).first() == -1
assert FirstUnique([7, 7, 8]).first() == 8

rng = random.Random(1429)
for _ in range(200):
    seen = [rng.randint(1, 4) for _ in range(rng.randint(0, 4))]
    stream = FirstUnique(seen)
    for _ in range(8):
        v = rng.randint(1, 4)
        stream.add(v)
        seen.append(v)
        expected = next((x for x in seen if seen.count(x) == 1), -1)
        assert stream.first() == expected, seen
