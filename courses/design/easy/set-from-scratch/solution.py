class IntSet:
    def __init__(self, size=1009):
        self.size = size
        self.buckets = [[] for _ in range(size)]

    def _bucket(self, key):
        return self.buckets[key % self.size]

    def add(self, key):
        b = self._bucket(key)
        if key not in b:
            b.append(key)

    def remove(self, key):
        b = self._bucket(key)
        if key in b:
            b.remove(key)

    def contains(self, key):
        return key in self._bucket(key)


# --- tests ---
import random

s = IntSet()
s.add(17)
s.add(1026)
assert s.contains(17) is True
assert s.contains(9) is False
s.add(1026)
s.remove(1026)
assert s.contains(1026) is False
assert s.contains(17) is True                        # its bucket neighbour was removed, not it
s.remove(99)                                         # absent: nothing happens

# random calls against the library set, with few buckets so that chains grow
rng = random.Random(523)
t, model = IntSet(size=7), set()
for _ in range(3000):
    key, op = rng.randint(0, 60), rng.choice(("add", "remove", "contains"))
    if op == "add":
        t.add(key)
        model.add(key)
    elif op == "remove":
        t.remove(key)
        model.discard(key)
    else:
        assert t.contains(key) is (key in model)
assert t.contains(2 * 10 ** 6) is False
