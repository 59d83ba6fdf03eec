from bisect import bisect_left, insort


class PriceBoard:
    def __init__(self):
        self.prices = {}
        self.ordered = []
        self.last_time = None

    def update(self, time, price):
        if time in self.prices:
            old = self.prices[time]
            del self.ordered[bisect_left(self.ordered, old)]
        self.prices[time] = price
        insort(self.ordered, price)
        if self.last_time is None or time > self.last_time:
            self.last_time = time

    def latest(self):
        return self.prices[self.last_time]

    def highest(self):
        return self.ordered[-1]

    def lowest(self):
        return self.ordered[0]


# --- tests ---
b = PriceBoard()
b.update(1, 10)
b.update(2, 5)
assert b.latest() == 5
assert b.highest() == 10
b.update(1, 3)
assert b.highest() == 5
b.update(4, 2)
assert b.lowest() == 2 and b.latest() == 2
b.update(3, 2)
b.update(4, 9)
assert (b.lowest(), b.highest(), b.latest()) == (2, 9, 9)
