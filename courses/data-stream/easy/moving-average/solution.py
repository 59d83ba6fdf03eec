from collections import deque


class MovingAverage:
    def __init__(self, k):
        self.k = k
        self.window = deque()
        self.total = 0

    def next(self, x):
        self.window.append(x)
        self.total += x
        if len(self.window) > self.k:
            self.total -= self.window.popleft()
        return self.total / len(self.window)


# --- tests ---
m = MovingAverage(3)
assert m.next(1) == 1.0
assert m.next(10) == 5.5
assert abs(m.next(3) - 14 / 3) < 1e-9
assert m.next(5) == 6.0
one = MovingAverage(1)
one.next(4)
assert one.next(-2) == -2.0
