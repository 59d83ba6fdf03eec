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
import random

assert spread_time([[1, 2, 4], [1, 3, 1], [3, 2, 2], [2, 4, 3], [3, 4, 7]], 4, 1) == 6
assert spread_time([[2, 1, 5]], 3, 2) == -1
for links, n, k, time in [
    ([], 1, 1, 0),                                # the start node alone
    ([[1, 2, 10], [1, 3, 1], [3, 2, 1]], 3, 1, 2),
    ([[1, 2, 0], [2, 3, 0]], 3, 1, 0),            # instant links
    ([[1, 2, 3], [1, 2, 1]], 2, 1, 1),            # parallel links
]:
    assert spread_time(links, n, k) == time, links


def spread_by_rounds(links, n, k):
    # Bellman-Ford style: relax every link n - 1 times
    inf = float("inf")
    dist = {v: inf for v in range(1, n + 1)}
    dist[k] = 0
    for _ in range(n - 1):
        for u, v, t in links:
            dist[v] = min(dist[v], dist[u] + t)
    worst = max(dist.values())
    return -1 if worst == inf else worst


rng = random.Random(743)
for _ in range(300):
    n = rng.randint(1, 6)
    links = [[rng.randint(1, n), rng.randint(1, n), rng.randint(0, 9)] for _ in range(rng.randint(0, 10))]
    k = rng.randint(1, n)
    assert spread_time(links, n, k) == spread_by_rounds(links, n, k), (links, n, k)
