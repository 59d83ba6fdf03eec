def combine(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (a[0] + b[0], max(a[1], a[0] + b[1]), max(b[2], b[0] + a[2]), max(a[3], b[3], a[2] + b[1]))


class BestStretch:
    def __init__(self, nums):
        self.n = len(nums)
        self.tree = [None] * self.n + [(x, x, x, x) for x in nums]
        for i in range(self.n - 1, 0, -1):
            self.tree[i] = combine(self.tree[2 * i], self.tree[2 * i + 1])

    def set(self, i, value):
        i += self.n
        self.tree[i] = (value, value, value, value)
        while i > 1:
            i //= 2
            self.tree[i] = combine(self.tree[2 * i], self.tree[2 * i + 1])

    def best(self, l, r):
        left = right = None
        lo, hi = l + self.n, r + self.n + 1
        while lo < hi:
            if lo & 1:
                left = combine(left, self.tree[lo])
                lo += 1
            if hi & 1:
                hi -= 1
                right = combine(self.tree[hi], right)
            lo //= 2
            hi //= 2
        return combine(left, right)[3]


# --- tests ---
def brute(a, l, r):
    return max(sum(a[i:j + 1]) for i in range(l, r + 1) for j in range(i, r + 1))


data = [-2, 1, -3, 4, -1, 2, 1, -5, 4]
b = BestStretch(data)
assert b.best(0, 8) == 6
assert b.best(0, 2) == 1
b.set(7, 5)
data[7] = 5
assert b.best(3, 8) == brute(data, 3, 8) == 15
import random
random.seed(6)
arr = [random.randint(-9, 9) for _ in range(13)]
t = BestStretch(arr)
for _ in range(300):
    if random.random() < 0.3:
        i, v = random.randrange(13), random.randint(-9, 9)
        arr[i] = v
        t.set(i, v)
    else:
        l = random.randrange(13)
        r = random.randrange(l, 13)
        assert t.best(l, r) == brute(arr, l, r)
