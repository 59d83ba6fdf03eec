from bisect import bisect_left, insort


class SeatRow:
    def __init__(self, n):
        self.n = n
        self.seated = []                      # occupied seats, sorted
        self.gaps = [self._gap(-1, n)]        # (-distance, seat, left, right), sorted

    def _gap(self, left, right):
        # The best seat strictly between two occupied seats; -1 and n stand for the row's ends.
        if left == -1 and right == self.n:
            return (-self.n, 0, left, right)
        if left == -1:
            return (-right, 0, left, right)
        if right == self.n:
            return (-(self.n - 1 - left), self.n - 1, left, right)
        half = (right - left) // 2
        return (-half, left + half, left, right)

    def _add_gap(self, left, right):
        if right - left > 1:
            insort(self.gaps, self._gap(left, right))

    def _drop_gap(self, left, right):
        if right - left > 1:
            del self.gaps[bisect_left(self.gaps, self._gap(left, right))]

    def arrive(self):
        _, seat, left, right = self.gaps.pop(0)
        insort(self.seated, seat)
        self._add_gap(left, seat)
        self._add_gap(seat, right)
        return seat

    def leave(self, seat):
        i = bisect_left(self.seated, seat)
        left = self.seated[i - 1] if i > 0 else -1
        right = self.seated[i + 1] if i + 1 < len(self.seated) else self.n
        del self.seated[i]
        self._drop_gap(left, seat)
        self._drop_gap(seat, right)
        self._add_gap(left, right)


# --- tests ---
import random

row = SeatRow(12)
assert [row.arrive(), row.arrive(), row.arrive(), row.arrive()] == [0, 11, 5, 8]
row.leave(0)
assert row.arrive() == 0
row.leave(11)
assert row.arrive() == 11
assert row.arrive() == 2

one = SeatRow(1)
assert one.arrive() == 0
one.leave(0)
assert one.arrive() == 0

two = SeatRow(2)
assert [two.arrive(), two.arrive()] == [0, 1]
two.leave(0)
assert two.arrive() == 0

big = SeatRow(2 * 10 ** 9)
assert [big.arrive(), big.arrive(), big.arrive()] == [0, 2 * 10 ** 9 - 1, (2 * 10 ** 9 - 1) // 2]


def brute_seat(n, taken):
    # Try every free seat; keep the one farthest from everybody, lowest number on ties.
    if not taken:
        return 0
    best, best_dist = None, -1
    for s in range(n):
        if s not in taken:
            d = min(abs(s - t) for t in taken)
            if d > best_dist:
                best, best_dist = s, d
    return best


rng = random.Random(5830)
for _ in range(150):
    n = rng.randint(1, 14)
    row, taken = SeatRow(n), set()
    for _ in range(40):
        if taken and (len(taken) == n or rng.random() < 0.4):
            s = rng.choice(sorted(taken))
            taken.remove(s)
            row.leave(s)
        else:
            s = brute_seat(n, taken)
            assert row.arrive() == s, (n, sorted(taken))
            taken.add(s)
