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
s = KthLargest(3, [4, 5, 8, 2])
assert [s.add(x) for x in (3, 5, 10, 9, 4)] == [4, 5, 5, 8, 8]
t = KthLargest(1, [])
assert t.add(-3) == -3 and t.add(-5) == -3 and t.add(7) == 7
u = KthLargest(2, [0])
assert u.add(-1) == -1 and u.add(1) == 0
