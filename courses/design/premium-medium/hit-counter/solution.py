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
h = HitCounter()
h.hit(1)
h.hit(2)
h.hit(3)
assert h.recent(4) == 3
h.hit(300)
assert h.recent(300) == 4
assert h.recent(301) == 3
for _ in range(5):
    h.hit(1000)
assert h.recent(1000) == 5
assert h.recent(1300) == 0
