from collections import defaultdict


class FrequentStack:
    def __init__(self):
        self.freq = defaultdict(int)
        self.levels = defaultdict(list)
        self.top = 0

    def push(self, v):
        self.freq[v] += 1
        f = self.freq[v]
        self.levels[f].append(v)
        self.top = max(self.top, f)

    def pop(self):
        v = self.levels[self.top].pop()
        self.freq[v] -= 1
        if not self.levels[self.top]:
            self.top -= 1
        return v


# --- tests ---
s = FrequentStack()
for v in (4, 6, 4, 8, 6, 4):
    s.push(v)
assert [s.pop() for _ in range(4)] == [4, 6, 4, 8]
assert s.pop() == 6
t = FrequentStack()
t.push(1)
assert t.pop() == 1
t.push(2)
t.push(3)
assert [t.pop(), t.pop()] == [3, 2]
