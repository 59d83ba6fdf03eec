from collections import deque


class RecentCalls:
    def __init__(self):
        self.times = deque()

    def ping(self, t):
        self.times.append(t)
        while self.times[0] < t - 3000:
            self.times.popleft()
        return len(self.times)


# --- tests ---
import random

rc = RecentCalls()
assert [rc.ping(t) for t in (250, 1900, 3250, 3251, 7000)] == [1, 2, 3, 3, 1]
rc2 = RecentCalls()
assert [rc2.ping(t) for t in (2, 3002, 3003, 2 * 10 ** 9)] == [1, 2, 2, 1]

rng = random.Random(933)
for _ in range(100):
    calls, t, seen = RecentCalls(), 0, []
    for _ in range(12):
        t += rng.randint(1, 1500)
        seen.append(t)
        assert calls.ping(t) == sum(t - 3000 <= s <= t for s in seen), seen
