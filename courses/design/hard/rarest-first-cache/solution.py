from collections import OrderedDict, defaultdict


class RarestFirstCache:
    def __init__(self, capacity):
        self.capacity = capacity
        self.value = {}
        self.uses = {}
        self.groups = defaultdict(OrderedDict)
        self.low = 0

    def _touch(self, key):
        c = self.uses[key]
        del self.groups[c][key]
        if not self.groups[c]:
            del self.groups[c]
            if self.low == c:
                self.low += 1
        self.uses[key] = c + 1
        self.groups[c + 1][key] = None

    def get(self, key):
        if key not in self.value:
            return -1
        self._touch(key)
        return self.value[key]

    def put(self, key, value):
        if self.capacity == 0:
            return
        if key in self.value:
            self.value[key] = value
            self._touch(key)
            return
        if len(self.value) == self.capacity:
            old, _ = self.groups[self.low].popitem(last=False)
            if not self.groups[self.low]:
                del self.groups[self.low]
            del self.value[old], self.uses[old]
        self.value[key] = value
        self.uses[key] = 1
        self.groups[1][key] = None
        self.low = 1


# --- tests ---
import random

c = RarestFirstCache(3)
c.put(1, 10)
c.put(2, 20)
c.put(3, 30)
assert c.get(1) == 10 and c.get(2) == 20
c.put(4, 40)
assert c.get(3) == -1 and c.get(4) == 40
c.put(5, 50)
assert [c.get(k) for k in (1, 2, 5)] == [-1, 20, 50]
z = RarestFirstCache(0)
z.put(1, 1)
assert z.get(1) == -1
u = RarestFirstCache(1)
u.put(1, 1)
u.put(1, 5)                                           # an overwrite is a use, not a new key
assert u.get(1) == 5
u.put(2, 2)
assert u.get(1) == -1 and u.get(2) == 2


class ScanModel:                                      # the rule read literally, O(n) per eviction
    def __init__(self, capacity):
        self.capacity, self.value, self.uses, self.last, self.clock = capacity, {}, {}, {}, 0

    def _use(self, key):
        self.clock += 1
        self.uses[key] = self.uses.get(key, 0) + 1
        self.last[key] = self.clock

    def get(self, key):
        if key not in self.value:
            return -1
        self._use(key)
        return self.value[key]

    def put(self, key, value):
        if self.capacity == 0:
            return
        if key not in self.value and len(self.value) == self.capacity:
            victim = min(self.value, key=lambda k: (self.uses[k], self.last[k]))
            del self.value[victim], self.uses[victim], self.last[victim]
        self.value[key] = value
        self._use(key)


rng = random.Random(601)
for _ in range(80):
    cap = rng.randint(0, 4)
    cache, model = RarestFirstCache(cap), ScanModel(cap)
    for _ in range(80):
        key = rng.randint(0, 6)
        if rng.random() < 0.5:
            assert cache.get(key) == model.get(key)
        else:
            v = rng.randint(0, 99)
            cache.put(key, v)
            model.put(key, v)
