from bisect import bisect_left, insort


class Pool:
    def __init__(self):
        self.next_fresh = 1
        self.returned = []          # sorted, all below next_fresh

    def take(self):
        if self.returned:
            return self.returned.pop(0)
        self.next_fresh += 1
        return self.next_fresh - 1

    def give_back(self, x):
        if x >= self.next_fresh:
            return
        i = bisect_left(self.returned, x)
        if i == len(self.returned) or self.returned[i] != x:
            insort(self.returned, x)


# --- tests ---
import random

p = Pool()
assert [p.take(), p.take(), p.take(), p.take()] == [1, 2, 3, 4]
p.give_back(3)
p.give_back(9)
p.give_back(1)
assert [p.take(), p.take(), p.take()] == [1, 3, 5]
q = Pool()
q.take()
q.give_back(1)
q.give_back(1)
assert [q.take(), q.take()] == [1, 2]


# Against a model that stores the handed-out numbers and scans for the smallest free one.
rng = random.Random(6120)
for _ in range(100):
    pool, out = Pool(), set()
    for _ in range(40):
        if rng.random() < 0.6:
            x = 1
            while x in out:
                x += 1
            out.add(x)
            assert pool.take() == x
        else:
            x = rng.randint(1, 12)
            out.discard(x)
            pool.give_back(x)
