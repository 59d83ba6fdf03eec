class Seats:
    def __init__(self, n):
        self.n = n
        self.booked = [False] * n
        self.tree = [0] * (n + 1)

    def _add(self, i, delta):
        i += 1
        while i <= self.n:
            self.tree[i] += delta
            i += i & -i

    def _prefix(self, i):          # booked seats among 0 .. i - 1
        total = 0
        while i > 0:
            total += self.tree[i]
            i -= i & -i
        return total

    def book(self, i):
        if not self.booked[i]:
            self.booked[i] = True
            self._add(i, 1)

    def free(self, i):
        if self.booked[i]:
            self.booked[i] = False
            self._add(i, -1)

    def count(self, l, r):
        return self._prefix(r + 1) - self._prefix(l)


# --- tests ---
import random

s = Seats(8)
for seat in (2, 5, 6):
    s.book(seat)
assert s.count(0, 5) == 2
s.free(5)
assert s.count(4, 7) == 1
s.book(6)
assert s.count(0, 7) == 2

t = Seats(3)
assert t.count(0, 2) == 0
t.book(0)
t.book(0)
assert t.count(0, 0) == 1
t.free(1)                          # freeing a free seat changes nothing
assert t.count(0, 2) == 1

rng = random.Random(42)
for _ in range(50):
    n = rng.randint(1, 12)
    seats, plain = Seats(n), [False] * n
    for _ in range(40):
        i = rng.randrange(n)
        action = rng.random()
        if action < 0.4:
            seats.book(i)
            plain[i] = True
        elif action < 0.7:
            seats.free(i)
            plain[i] = False
        else:
            l = rng.randrange(n)
            r = rng.randrange(l, n)
            assert seats.count(l, r) == sum(plain[l:r + 1])
