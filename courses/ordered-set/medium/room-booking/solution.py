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
r = RoomBooking()
assert r.book(10, 20) is True
assert r.book(15, 25) is False
assert r.book(20, 30) is True
assert r.book(5, 10) is True
assert r.book(9, 11) is False
assert r.book(10, 20) is False
assert r.book(0, 5) is True
