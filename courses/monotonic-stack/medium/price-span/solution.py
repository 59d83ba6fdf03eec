class Spanner:
    def __init__(self):
        self.stack = []

    def next(self, price):
        span = 1
        while self.stack and self.stack[-1][0] <= price:
            span += self.stack.pop()[1]
        self.stack.append((price, span))
        return span


# --- tests ---
import random

s = Spanner()
assert [s.next(p) for p in (30, 45, 45, 20, 25, 50, 15, 40)] == [1, 2, 3, 1, 2, 6, 1, 2]
t = Spanner()
assert [t.next(p) for p in (5, 5, 5)] == [1, 2, 3]
u = Spanner()
assert [u.next(p) for p in range(1, 6)] == [1, 2, 3, 4, 5]


def brute(prices):
    out = []
    for i, p in enumerate(prices):
        j = i
        while j >= 0 and prices[j] <= p:
            j -= 1
        out.append(i - j)
    return out


rng = random.Random(3476)
for _ in range(300):
    prices = [rng.randint(1, 6) for _ in range(rng.randint(1, 12))]
    sp = Spanner()
    assert [sp.next(p) for p in prices] == brute(prices), prices
