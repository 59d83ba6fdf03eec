class PriceSpan:
    def __init__(self):
        self.stack = []

    def next(self, price):
        span = 1
        while self.stack and self.stack[-1][0] <= price:
            span += self.stack.pop()[1]
        self.stack.append((price, span))
        return span


# --- tests ---
p = PriceSpan()
assert [p.next(x) for x in (90, 70, 50, 60, 50, 65, 80)] == [1, 1, 1, 2, 1, 4, 6]
q = PriceSpan()
assert [q.next(x) for x in (5, 5, 5)] == [1, 2, 3]
r = PriceSpan()
assert [r.next(x) for x in (9, 8, 7)] == [1, 1, 1]
