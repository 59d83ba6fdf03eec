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
s = ProductStream()
for x in (3, 0, 2, 5, 4):
    s.add(x)
assert [s.product(2), s.product(3), s.product(4)] == [20, 40, 0]
s.add(8)
assert s.product(2) == 32
t = ProductStream()
t.add(7)
assert t.product(1) == 7
t.add(0)
assert t.product(1) == 0
