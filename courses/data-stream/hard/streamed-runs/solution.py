from bisect import bisect_right, insort


class Runs:
    def __init__(self):
        self.starts = []
        self.end_of = {}

    def add(self, v):
        i = bisect_right(self.starts, v) - 1
        if i >= 0 and self.end_of[self.starts[i]] >= v:
            return
        left = i >= 0 and self.end_of[self.starts[i]] == v - 1
        right = i + 1 < len(self.starts) and self.starts[i + 1] == v + 1
        if left and right:
            right_start = self.starts.pop(i + 1)
            self.end_of[self.starts[i]] = self.end_of.pop(right_start)
        elif left:
            self.end_of[self.starts[i]] = v
        elif right:
            right_start = self.starts[i + 1]
            self.starts[i + 1] = v
            self.end_of[v] = self.end_of.pop(right_start)
        else:
            insort(self.starts, v)
            self.end_of[v] = v

    def runs(self):
        return [[s, self.end_of[s]] for s in self.starts]


# --- tests ---
r = Runs()
seen = []
for v in (4, 6, 10, 5, 9):
    r.add(v)
    seen.append(r.runs())
assert seen[2] == [[4, 4], [6, 6], [10, 10]]
assert seen[-2] == [[4, 6], [10, 10]] and seen[-1] == [[4, 6], [9, 10]]
assert Runs().runs() == []
d = Runs()
for v in (5, 5, 4, 6, 5):
    d.add(v)
assert d.runs() == [[4, 6]]
import random
vals, big = set(), Runs()
for _ in range(300):
    v = random.randint(0, 60)
    vals.add(v)
    big.add(v)
expect, run = [], None
for v in sorted(vals):
    if run and run[1] == v - 1:
        run[1] = v
    else:
        run = [v, v]
        expect.append(run)
assert big.runs() == expect
