import heapq


def nearest_k(points, k):
    return heapq.nsmallest(k, points, key=lambda p: (p[0] * p[0] + p[1] * p[1], p[0], p[1]))


# --- tests ---
assert nearest_k([(1, 3), (-2, 2)], 1) == [(-2, 2)]
assert nearest_k([(3, 3), (5, -1), (-2, 4)], 2) == [(3, 3), (-2, 4)]
assert nearest_k([(0, 0)], 1) == [(0, 0)]
assert nearest_k([(1, 0), (0, 1), (-1, 0)], 3) == [(-1, 0), (0, 1), (1, 0)]
