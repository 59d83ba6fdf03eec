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
s = IntSet()
s.add(1)
s.add(2)
assert s.contains(1) and not s.contains(3)
s.add(2)
s.remove(2)
assert not s.contains(2)
s.remove(99)
t = IntSet(size=7)
for k in (0, 7, 14, 10 ** 6):
    t.add(k)
t.remove(7)
assert [t.contains(k) for k in (0, 7, 14, 10 ** 6, 21)] == [True, False, True, True, False]
