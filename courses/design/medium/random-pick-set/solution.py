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
random.seed(1)
s = RandomSet()
assert s.insert(1) is True
assert s.remove(2) is False
assert s.insert(2) is True
assert s.insert(2) is False
picks = {s.pick() for _ in range(100)}
assert picks == {1, 2}
assert s.remove(1) is True
assert s.pick() == 2
assert s.remove(2) is True and s.items == [] and s.where == {}
t = RandomSet()
for v in range(10):
    t.insert(v)
for v in range(0, 10, 2):
    t.remove(v)
assert sorted(t.items) == [1, 3, 5, 7, 9] and all(t.items[t.where[v]] == v for v in t.items)
