class StackQueue:
    def __init__(self):
        self.inbox = []
        self.outbox = []

    def push(self, x):
        self.inbox.append(x)

    def _shift(self):
        if not self.outbox:
            while self.inbox:
                self.outbox.append(self.inbox.pop())

    def pop(self):
        self._shift()
        return self.outbox.pop()

    def peek(self):
        self._shift()
        return self.outbox[-1]

    def empty(self):
        return not self.inbox and not self.outbox


# --- tests ---
import random
from collections import deque

q = StackQueue()
q.push(8)
q.push(3)
q.push(5)
assert q.peek() == 8
assert q.pop() == 8
q.push(6)
assert [q.pop(), q.pop(), q.pop()] == [3, 5, 6]
assert q.empty() is True

# random calls against a reference queue
rng = random.Random(512)
for _ in range(50):
    q, model = StackQueue(), deque()
    for _ in range(rng.randint(1, 60)):
        if model and rng.random() < 0.45:
            op = rng.choice(("pop", "peek"))
            expect = model.popleft() if op == "pop" else model[0]
            assert getattr(q, op)() == expect
        else:
            x = rng.randint(0, 999)
            q.push(x)
            model.append(x)
        assert q.empty() is (not model)
