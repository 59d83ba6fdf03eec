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
c = RarestFirstCache(2)
c.put(1, 1)
c.put(2, 2)
assert c.get(1) == 1
c.put(3, 3)
assert c.get(2) == -1 and c.get(3) == 3
c.put(4, 4)
assert [c.get(k) for k in (1, 3, 4)] == [-1, 3, 4]
z = RarestFirstCache(0)
z.put(1, 1)
assert z.get(1) == -1
u = RarestFirstCache(1)
u.put(1, 1)
u.put(1, 5)
assert u.get(1) == 5
u.put(2, 2)
assert u.get(1) == -1 and u.get(2) == 2
