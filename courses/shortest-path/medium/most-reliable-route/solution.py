import heapq


def most_reliable(n, edges, src, dst):
    adj = [[] for _ in range(n)]
    for a, b, p in edges:
        adj[a].append((b, p))
        adj[b].append((a, p))
    best = [0.0] * n
    best[src] = 1.0
    heap = [(-1.0, src)]
    while heap:
        neg, u = heapq.heappop(heap)
        if -neg < best[u]:
            continue
        if u == dst:
            return best[u]
        for v, p in adj[u]:
            if best[u] * p > best[v]:
                best[v] = best[u] * p
                heapq.heappush(heap, (-best[v], v))
    return 0.0


# --- tests ---
assert abs(most_reliable(3, [(0, 1, 0.5), (1, 2, 0.5), (0, 2, 0.2)], 0, 2) - 0.25) < 1e-12
assert most_reliable(3, [(0, 1, 0.5)], 0, 2) == 0.0
assert most_reliable(2, [(0, 1, 1.0)], 0, 1) == 1.0
assert abs(most_reliable(3, [(0, 1, 0.5), (1, 2, 0.5), (0, 2, 0.3)], 0, 2) - 0.3) < 1e-12
