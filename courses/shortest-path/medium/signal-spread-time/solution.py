import heapq


def spread_time(links, n, k):
    adj = {}
    for u, v, t in links:
        adj.setdefault(u, []).append((v, t))
    dist = {}
    heap = [(0, k)]
    while heap:
        d, u = heapq.heappop(heap)
        if u in dist:
            continue
        dist[u] = d
        for v, t in adj.get(u, []):
            if v not in dist:
                heapq.heappush(heap, (d + t, v))
    return max(dist.values()) if len(dist) == n else -1


# --- tests ---
assert spread_time([[2, 1, 1], [2, 3, 1], [3, 4, 1]], 4, 2) == 2
assert spread_time([[1, 2, 1]], 2, 2) == -1
assert spread_time([], 1, 1) == 0
assert spread_time([[1, 2, 10], [1, 3, 1], [3, 2, 1]], 3, 1) == 2
