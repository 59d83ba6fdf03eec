from collections import deque


class HitCounter:
    def __init__(self):
        self.window = deque()
        self.total = 0

    def hit(self, t):
        if self.window and self.window[-1][0] == t:
            self.window[-1][1] += 1
        else:
            self.window.append([t, 1])
        self.total += 1

    def recent(self, t):
        while self.window and self.window[0][0] <= t - 300:
            self.total -= self.window.popleft()[1]
        return self.total


# --- tests ---
import random

h = HitCounter()
h.hit(40)
assert h.recent(100) == 1
h.hit(190)
h.hit(190)
assert h.recent(339) == 3 and h.recent(340) == 2
h.hit(480)
assert h.recent(489) == 3 and h.recent(490) == 1
h = HitCounter()
h.hit(10)
h.hit(10)
h.hit(150)
assert h.recent(200) == 3
h.hit(309)
assert h.recent(309) == 4
assert h.recent(310) == 2
assert h.recent(450) == 1
for _ in range(1000):
    h.hit(2 * 10 ** 9)
assert h.recent(2 * 10 ** 9) == 1000 and len(h.window) == 1     # one entry per second
assert h.recent(2 * 10 ** 9 + 300) == 0

rng = random.Random(612)
for _ in range(40):
    h, times, t = HitCounter(), [], 1
    for _ in range(80):
        t += rng.choice((0, 0, 1, 50, 150, 299, 300, 301))
        if rng.random() < 0.6:
            h.hit(t)
            times.append(t)
        else:
            assert h.recent(t) == sum(1 for x in times if t - 300 < x <= t)
