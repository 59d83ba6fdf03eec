import heapq


def last_stone(stones):
    heap = [-w for w in stones]
    heapq.heapify(heap)
    while len(heap) > 1:
        y = -heapq.heappop(heap)
        x = -heapq.heappop(heap)
        if y != x:
            heapq.heappush(heap, -(y - x))
    return -heap[0] if heap else 0


# --- tests ---
assert last_stone([2, 7, 4, 1, 8, 1]) == 1
assert last_stone([3, 3]) == 0
assert last_stone([9]) == 9
assert last_stone([10, 4, 4]) == 2
