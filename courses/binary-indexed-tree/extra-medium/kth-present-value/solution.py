class Multiset:
    def __init__(self, m):
        self.m = m
        self.tree = [0] * (m + 1)
        self.top = 1 << m.bit_length()

    def _update(self, v, delta):
        while v <= self.m:
            self.tree[v] += delta
            v += v & -v

    def add(self, v):
        self._update(v, 1)

    def remove(self, v):
        self._update(v, -1)

    def kth(self, k):
        pos = 0
        step = self.top
        while step:
            if pos + step <= self.m and self.tree[pos + step] < k:
                pos += step
                k -= self.tree[pos]
            step >>= 1
        return pos + 1


# --- tests ---
s = Multiset(10)
for v in (5, 2, 5, 9):
    s.add(v)
assert s.kth(1) == 2
assert s.kth(3) == 5
s.remove(5)
assert s.kth(3) == 9
one = Multiset(1)
one.add(1)
assert one.kth(1) == 1
import random
random.seed(5)
big, plain = Multiset(50), []
for _ in range(500):
    v = random.randint(1, 50)
    if plain and random.random() < 0.4:
        v = random.choice(plain)
        plain.remove(v)
        big.remove(v)
    else:
        plain.append(v)
        big.add(v)
    if plain:
        k = random.randint(1, len(plain))
        assert big.kth(k) == sorted(plain)[k - 1]
