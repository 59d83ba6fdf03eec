import heapq


class KthLargest:
    def __init__(self, k, initial):
        self.k = k
        self.heap = list(initial)
        heapq.heapify(self.heap)
        while len(self.heap) > k:
            heapq.heappop(self.heap)

    def add(self, x):
        heapq.heappush(self.heap, x)
        if len(self.heap) > self.k:
            heapq.heappop(self.heap)
        return self.heap[0]


# --- tests ---
import random

s = KthLargest(2, [7, 1, 4])
assert [s.add(x) for x in (3, 9, 7, 12, 2)] == [4, 7, 7, 9, 9]
assert KthLargest(3, [5, 8]).add(1) == 1
t = KthLargest(1, [])
assert [t.add(x) for x in (-3, -5, 7)] == [-3, -3, 7]
u = KthLargest(2, [0])
assert [u.add(x) for x in (-1, 1)] == [-1, 0]

rng = random.Random(703)
for _ in range(100):
    k = rng.randint(1, 4)
    seen = [rng.randint(-5, 5) for _ in range(rng.randint(k - 1, 6))]
    stream = KthLargest(k, seen)
    for _ in range(8):
        x = rng.randint(-5, 5)
        seen.append(x)
        assert stream.add(x) == sorted(seen, reverse=True)[k - 1], (k, seen)
