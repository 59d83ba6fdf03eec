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
s = MinStack()
s.push(5)
s.push(2)
s.push(7)
assert s.minimum() == 2
assert s.pop() == 7
assert s.pop() == 2
assert s.minimum() == 5 and s.top() == 5
s.push(5)
s.pop()
assert s.minimum() == 5
