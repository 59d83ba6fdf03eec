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
r = RunningMedian()
r.add(1)
r.add(2)
assert r.median() == 1.5
r.add(3)
assert r.median() == 2
s = RunningMedian()
for v in [5, 15, 1, 3]:
    s.add(v)
assert s.median() == 4.0
t = RunningMedian()
t.add(-7)
assert t.median() == -7
for v in [-7, -7]:
    t.add(v)
assert t.median() == -7
