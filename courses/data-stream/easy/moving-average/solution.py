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
import random

m = MovingAverage(4)
assert [m.next(x) for x in (6, -2, 5, 7, 10, 0)] == [6.0, 2.0, 3.0, 4.0, 5.0, 5.5]
one = MovingAverage(1)
assert [one.next(x) for x in (4, -2, 9)] == [4.0, -2.0, 9.0]

rng = random.Random(346)
for _ in range(100):
    k = rng.randint(1, 5)
    stream, seen = MovingAverage(k), []
    for _ in range(10):
        x = rng.randint(-20, 20)
        seen.append(x)
        window = seen[-k:]
        assert abs(stream.next(x) - sum(window) / len(window)) < 1e-9, (k, seen)
