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
s = Spanner()
assert [s.next(p) for p in (100, 80, 60, 70, 60, 75, 85)] == [1, 1, 1, 2, 1, 4, 6]
t = Spanner()
assert [t.next(p) for p in (5, 5, 5)] == [1, 2, 3]
u = Spanner()
assert [u.next(p) for p in range(1, 6)] == [1, 2, 3, 4, 5]
