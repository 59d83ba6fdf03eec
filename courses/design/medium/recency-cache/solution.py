from collections import OrderedDict


class RecencyCache:
    def __init__(self, capacity):
        self.capacity = capacity
        self.data = OrderedDict()

    def get(self, key):
        if key not in self.data:
            return -1
        self.data.move_to_end(key)
        return self.data[key]

    def put(self, key, value):
        if key in self.data:
            self.data.move_to_end(key)
        self.data[key] = value
        if len(self.data) > self.capacity:
            self.data.popitem(last=False)


# --- tests ---
import random

c = RecencyCache(3)
c.put(5, 50)
c.put(6, 60)
c.put(7, 70)
assert c.get(5) == 50
c.put(8, 80)
assert c.get(6) == -1
c.put(7, 71)
c.put(9, 90)
assert [c.get(5), c.get(7), c.get(8)] == [-1, 71, 80]
one = RecencyCache(1)
one.put(1, 1)
one.put(2, 2)
assert one.get(1) == -1 and one.get(2) == 2


class ListModel:                                     # keys kept oldest use first; O(n) per call
    def __init__(self, capacity):
        self.capacity, self.order, self.value = capacity, [], {}

    def get(self, key):
        if key not in self.value:
            return -1
        self.order.remove(key)
        self.order.append(key)
        return self.value[key]

    def put(self, key, value):
        if key in self.value:
            self.order.remove(key)
        self.order.append(key)
        self.value[key] = value
        if len(self.order) > self.capacity:
            del self.value[self.order.pop(0)]


rng = random.Random(557)
for _ in range(60):
    cap = rng.randint(1, 4)
    cache, model = RecencyCache(cap), ListModel(cap)
    for _ in range(80):
        key = rng.randint(0, 6)
        if rng.random() < 0.5:
            assert cache.get(key) == model.get(key)
        else:
            v = rng.randint(0, 99)
            cache.put(key, v)
            model.put(key, v)
