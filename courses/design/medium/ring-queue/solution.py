class RingQueue:
    def __init__(self, k):
        self.data = [None] * k
        self.head = 0
        self.count = 0

    def push(self, v):
        if self.is_full():
            return False
        self.data[(self.head + self.count) % len(self.data)] = v
        self.count += 1
        return True

    def pop(self):
        if self.is_empty():
            return None
        v = self.data[self.head]
        self.head = (self.head + 1) % len(self.data)
        self.count -= 1
        return v

    def front(self):
        return None if self.is_empty() else self.data[self.head]

    def rear(self):
        return None if self.is_empty() else self.data[(self.head + self.count - 1) % len(self.data)]

    def is_empty(self):
        return self.count == 0

    def is_full(self):
        return self.count == len(self.data)


# --- tests ---
import random
from collections import deque

q = RingQueue(2)
assert [q.push(7), q.push(8), q.push(9)] == [True, True, False]
assert q.front() == 7 and q.pop() == 7
assert q.push(9) is True
assert q.rear() == 9 and q.front() == 8 and q.is_full()
assert [q.pop(), q.pop(), q.pop()] == [8, 9, None] and q.is_empty()
assert q.front() is None and q.rear() is None

rng = random.Random(568)
for _ in range(60):
    k = rng.randint(1, 4)
    q, model = RingQueue(k), deque()
    for _ in range(60):
        if rng.random() < 0.55:
            v = rng.randint(0, 9)
            assert q.push(v) is (len(model) < k)
            if len(model) < k:
                model.append(v)
        else:
            assert q.pop() == (model.popleft() if model else None)
        assert q.front() == (model[0] if model else None)
        assert q.rear() == (model[-1] if model else None)
        assert q.is_empty() is (not model) and q.is_full() is (len(model) == k)
