import heapq


class RunningMedian:
    def __init__(self):
        self.lower = []
        self.upper = []

    def add(self, x):
        heapq.heappush(self.lower, -x)
        heapq.heappush(self.upper, -heapq.heappop(self.lower))
        if len(self.upper) > len(self.lower):
            heapq.heappush(self.lower, -heapq.heappop(self.upper))

    def median(self):
        if len(self.lower) > len(self.upper):
            return -self.lower[0]
        return (-self.lower[0] + self.upper[0]) / 2


# --- tests ---
import random

r = RunningMedian()
got = []
for x in (8, 3, 10, 20, 3):
    r.add(x)
    got.append(r.median())
assert got == [8, 5.5, 8, 9.0, 8]
t = RunningMedian()
for x in (-7, -7, -7):
    t.add(x)
    assert t.median() == -7            # all equal
u = RunningMedian()
for x in (5, 4, 3, 2, 1):              # decreasing input lands in the lower half first
    u.add(x)
assert u.median() == 3

rng = random.Random(295)
for _ in range(200):
    stream, seen = RunningMedian(), []
    for _ in range(10):
        x = rng.randint(-10, 10)
        stream.add(x)
        seen.append(x)
        ordered, n = sorted(seen), len(seen)
        expected = ordered[n // 2] if n % 2 else (ordered[n // 2 - 1] + ordered[n // 2]) / 2
        assert stream.median() == expected, seen
