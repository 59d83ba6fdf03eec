import random


class RandomSet:
    def __init__(self):
        self.items = []
        self.where = {}

    def insert(self, x):
        if x in self.where:
            return False
        self.where[x] = len(self.items)
        self.items.append(x)
        return True

    def remove(self, x):
        if x not in self.where:
            return False
        i = self.where[x]
        last = self.items[-1]
        self.items[i] = last
        self.where[last] = i
        self.items.pop()
        del self.where[x]
        return True

    def pick(self):
        return random.choice(self.items)


# --- tests ---
import random

random.seed(545)
s = RandomSet()
assert s.insert(40) is True
assert s.insert(40) is False
assert s.insert(7) is True
assert s.remove(13) is False
picks = [s.pick() for _ in range(2000)]
assert set(picks) == {40, 7} and 850 < picks.count(40) < 1150     # about half each
assert s.remove(40) is True
assert s.pick() == 7
assert s.remove(7) is True and s.items == [] and s.where == {}      # the last element itself

# random calls against the library set; the list and the index map must agree after each call
rng = random.Random(546)
t, model = RandomSet(), set()
for _ in range(3000):
    x = rng.randint(-20, 20)
    if rng.random() < 0.5:
        assert t.insert(x) is (x not in model)
        model.add(x)
    else:
        assert t.remove(x) is (x in model)
        model.discard(x)
    assert sorted(t.items) == sorted(model) and all(t.items[t.where[v]] == v for v in model)
    if model:
        assert t.pick() in model
