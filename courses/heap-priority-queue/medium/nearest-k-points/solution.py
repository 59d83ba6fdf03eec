import heapq


def nearest_points(points, k):
    heap = []
    for x, y in points:
        key = (-(x * x + y * y), (-x, -y))
        heapq.heappush(heap, (key, (x, y)))
        if len(heap) > k:
            heapq.heappop(heap)
    return sorted((p for _, p in heap), key=lambda p: (p[0] * p[0] + p[1] * p[1], p))


# --- tests ---
assert nearest_points([(1, 3), (-2, 2), (5, -1)], 2) == [(-2, 2), (1, 3)]
assert nearest_points([(0, 0)], 1) == [(0, 0)]
assert nearest_points([(1, 0), (0, 1), (-1, 0), (3, 3)], 3) == [(-1, 0), (0, 1), (1, 0)]
assert nearest_points([(2, 2), (2, 2), (9, 9)], 2) == [(2, 2), (2, 2)]
