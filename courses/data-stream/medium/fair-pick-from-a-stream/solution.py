class FairPick:
    def __init__(self, rng):
        self.rng = rng
        self.count = 0
        self.kept = None

    def offer(self, item):
        self.count += 1
        if self.rng.randrange(self.count) == 0:
            self.kept = item

    def pick(self):
        return self.kept


# --- tests ---
import random
from itertools import product

f = FairPick(random.Random(1))
assert f.pick() is None
f.offer("kiwi")
assert f.pick() == "kiwi"


class Scripted:
    """Plays back fixed answers for randrange, so every outcome can be enumerated."""

    def __init__(self, answers):
        self.answers = iter(answers)

    def randrange(self, m):
        return next(self.answers)


# Every sequence of randrange answers (1 · 2 · ... · n of them, each equally likely) is tried:
# each of the n items must be kept by exactly (n - 1)! of them.
for n in range(1, 6):
    wins = [0] * n
    for answers in product(*[range(m) for m in range(1, n + 1)]):
        p = FairPick(Scripted(answers))
        for x in range(n):
            p.offer(x)
        wins[p.pick()] += 1
    assert len(set(wins)) == 1, (n, wins)

rng = random.Random(7)
wins = [0] * 5
for _ in range(20000):
    p = FairPick(rng)
    for x in range(5):
        p.offer(x)
    wins[p.pick()] += 1
assert all(abs(w - 4000) < 300 for w in wins), wins
