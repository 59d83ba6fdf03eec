class MinStack:
    def __init__(self):
        self.items = []

    def push(self, x):
        low = x if not self.items else min(x, self.items[-1][1])
        self.items.append((x, low))

    def pop(self):
        return self.items.pop()[0]

    def top(self):
        return self.items[-1][0]

    def minimum(self):
        return self.items[-1][1]


# --- tests ---
import random

s = MinStack()
for x in (9, 4, 4, 6):
    s.push(x)
assert s.minimum() == 4
assert s.pop() == 6
assert s.pop() == 4
assert s.minimum() == 4
assert s.pop() == 4
assert s.minimum() == 9 and s.top() == 9

# random calls against a plain list
rng = random.Random(534)
for _ in range(50):
    s, model = MinStack(), []
    for _ in range(rng.randint(1, 60)):
        if model and rng.random() < 0.4:
            assert s.pop() == model.pop()
        else:
            x = rng.randint(-5, 5)
            s.push(x)
            model.append(x)
        if model:
            assert s.top() == model[-1] and s.minimum() == min(model)
