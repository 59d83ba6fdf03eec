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
rc = RecentCalls()
assert [rc.ping(t) for t in (10, 500, 3010, 3011)] == [1, 2, 3, 3]
rc2 = RecentCalls()
assert [rc2.ping(t) for t in (0, 3000, 3001, 10 ** 9)] == [1, 2, 2, 1]
assert RecentCalls().ping(5) == 1
