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
import random

r = Runs()
seen = []
for v in (30, 28, 31, 27, 35, 29, 30):
    r.add(v)
    seen.append(r.runs())
assert seen == [
    [[30, 30]],
    [[28, 28], [30, 30]],
    [[28, 28], [30, 31]],
    [[27, 28], [30, 31]],
    [[27, 28], [30, 31], [35, 35]],
    [[27, 31], [35, 35]],
    [[27, 31], [35, 35]],
]
assert Runs().runs() == []
d = Runs()
for v in (5, 5, 4, 6, 5, 0):
    d.add(v)
assert d.runs() == [[0, 0], [4, 6]]


def runs_of(values):
    out = []
    for v in sorted(set(values)):
        if out and out[-1][1] == v - 1:
            out[-1][1] = v
        else:
            out.append([v, v])
    return out


rng = random.Random(352)
for _ in range(100):
    stream, values = Runs(), []
    for _ in range(25):
        v = rng.randint(0, 30)
        stream.add(v)
        values.append(v)
        assert stream.runs() == runs_of(values), values
