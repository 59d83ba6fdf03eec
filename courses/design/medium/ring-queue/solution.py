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
q = RingQueue(3)
assert [q.push(v) for v in (1, 2, 3, 4)] == [True, True, True, False]
assert q.rear() == 3 and q.is_full()
assert q.pop() == 1 and q.push(4) and q.rear() == 4 and q.front() == 2
one = RingQueue(1)
assert one.pop() is None and one.front() is None and one.rear() is None
for v in range(5):
    assert one.push(v) and not one.push(v) and one.pop() == v
assert one.is_empty()
