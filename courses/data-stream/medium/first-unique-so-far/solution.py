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
f = FirstUnique([2, 3, 5])
assert f.first() == 2
f.add(5)
assert f.first() == 2
f.add(2)
assert f.first() == 3
f.add(3)
assert f.first() == -1
f.add(3)
assert f.first() == -1
assert FirstUnique([]).first() == -1
g = FirstUnique([7, 7, 8])
assert g.first() == 8
