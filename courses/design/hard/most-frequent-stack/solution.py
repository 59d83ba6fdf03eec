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
import random
from collections import Counter

s = FrequentStack()
for v in (3, 3, 8, 1, 8, 3):
    s.push(v)
assert [s.pop() for _ in range(6)] == [3, 8, 3, 1, 8, 3]
for v in (2, 7, 2, 7, 7, 1):
    s.push(v)
assert [s.pop() for _ in range(6)] == [7, 7, 2, 1, 7, 2]
s.push(5)
assert s.pop() == 5                                   # works again after being emptied


def model_pop(stack):                                 # the definition, read literally
    counts = Counter(stack)
    top = max(counts.values())
    for i in range(len(stack) - 1, -1, -1):
        if counts[stack[i]] == top:
            return stack.pop(i)


rng = random.Random(590)
for _ in range(60):
    s, model = FrequentStack(), []
    for _ in range(60):
        if model and rng.random() < 0.4:
            assert s.pop() == model_pop(model)
        else:
            v = rng.randint(0, 4)
            s.push(v)
            model.append(v)
