import heapq


def kth_largest(nums, k):
    heap = []
    for x in nums:
        if len(heap) < k:
            heapq.heappush(heap, x)
        elif x > heap[0]:
            heapq.heapreplace(heap, x)
    return heap[0]


# --- tests ---
assert kth_largest([3, 2, 1, 5, 6, 4], 2) == 5
assert kth_largest([1, 1, 1], 3) == 1
assert kth_largest([-5], 1) == -5
assert kth_largest([2, 9, 4, 9], 2) == 9
assert kth_largest([2, 9, 4, 9], 4) == 2
