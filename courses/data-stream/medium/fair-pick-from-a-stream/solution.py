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
f = FairPick(random.Random(1))
assert f.pick() is None
f.offer("a")
assert f.pick() == "a"
rng = random.Random(7)
wins = [0] * 5
for _ in range(20000):
    p = FairPick(rng)
    for x in range(5):
        p.offer(x)
    wins[p.pick()] += 1
assert all(abs(w - 4000) < 300 for w in wins), wins
