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
import random

b = PriceBoard()
b.update(8, 60)
b.update(2, 35)
b.update(5, 48)
assert (b.latest(), b.lowest()) == (60, 35)
b.update(8, 20)
assert (b.latest(), b.highest()) == (20, 48)
b.update(2, 70)
assert b.highest() == 70
b.update(9, 20)
b.update(8, 90)
assert (b.lowest(), b.latest()) == (20, 20)          # the repeated price 20 survives
assert b.highest() == 90


# Random updates (many corrections, repeated prices) against recomputing from the dict.
rng = random.Random(9057)
for _ in range(100):
    board, model = PriceBoard(), {}
    for _ in range(30):
        t, p = rng.randint(1, 6), rng.randint(1, 5)
        board.update(t, p)
        model[t] = p
        assert board.latest() == model[max(model)]
        assert board.highest() == max(model.values())
        assert board.lowest() == min(model.values())
