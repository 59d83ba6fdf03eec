from bisect import bisect_left


class RoomBooking:
    def __init__(self):
        self.starts = []
        self.ends = []

    def book(self, start, end):
        i = bisect_left(self.starts, start)
        if i > 0 and self.ends[i - 1] > start:
            return False
        if i < len(self.starts) and self.starts[i] < end:
            return False
        self.starts.insert(i, start)
        self.ends.insert(i, end)
        return True


# --- tests ---
import random

r = RoomBooking()
calls = [((50, 65), True), ((20, 35), True), ((35, 50), True), ((64, 70), False),
         ((10, 21), False), ((0, 100), False), ((65, 66), True), ((5, 20), True)]
for (start, end), expected in calls:
    assert r.book(start, end) is expected, (start, end)
assert r.book(50, 65) is False
assert r.book(0, 5) is True
assert r.book(66, 2 * 10 ** 9) is True


# Against checking every accepted booking, on a small time line with many clashes.
rng = random.Random(1562)
for _ in range(100):
    booking, accepted = RoomBooking(), []
    for _ in range(25):
        start = rng.randint(0, 30)
        end = start + rng.randint(1, 6)
        free = all(end <= s or e <= start for s, e in accepted)
        if free:
            accepted.append((start, end))
        assert booking.book(start, end) is free, (accepted, start, end)
