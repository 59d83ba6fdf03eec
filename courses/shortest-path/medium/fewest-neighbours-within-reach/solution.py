def fewest_within_reach(n, roads, d):
    inf = float("inf")
    dist = [[inf] * n for _ in range(n)]
    for i in range(n):
        dist[i][i] = 0
    for a, b, w in roads:
        if w < dist[a][b]:
            dist[a][b] = dist[b][a] = w
    for k in range(n):
        dk = dist[k]
        for i in range(n):
            dik = dist[i][k]
            if dik == inf:
                continue
            di = dist[i]
            for j in range(n):
                if dik + dk[j] < di[j]:
                    di[j] = dik + dk[j]
    best_city, best_count = -1, inf
    for i in range(n):
        count = sum(1 for j in range(n) if j != i and dist[i][j] <= d)
        if count <= best_count:
            best_city, best_count = i, count
    return best_city


# --- tests ---
import heapq
import random

assert fewest_within_reach(6, [[0, 1, 2], [1, 2, 2], [2, 3, 3], [3, 4, 2], [4, 5, 6], [0, 5, 4]], 4) == 5
assert fewest_within_reach(4, [[0, 1, 2], [1, 2, 5], [2, 3, 1], [0, 3, 7]], 5) == 3
assert fewest_within_reach(5, [[0, 1, 1], [1, 2, 1], [2, 3, 1], [3, 4, 4]], 2) == 4
for n, roads, d, city in [
    (2, [], 5, 1),                              # no roads: all count 0, the largest wins
    (3, [[0, 1, 1], [1, 2, 1]], 1, 2),          # ends reach one city, the middle two
    (3, [[0, 1, 9], [0, 1, 1], [1, 2, 1]], 1, 2),  # parallel roads: the shorter counts
    (3, [[0, 1, 1], [1, 2, 1]], 2, 2),          # distance exactly d is within reach
]:
    assert fewest_within_reach(n, roads, d) == city, roads


def fewest_by_dijkstra(n, roads, d):
    adj = [[] for _ in range(n)]
    for a, b, w in roads:
        adj[a].append((b, w))
        adj[b].append((a, w))
    counts = []
    for s in range(n):
        dist = {}
        heap = [(0, s)]
        while heap:
            du, u = heapq.heappop(heap)
            if u in dist:
                continue
            dist[u] = du
            for v, w in adj[u]:
                if v not in dist:
                    heapq.heappush(heap, (du + w, v))
        counts.append(sum(1 for v, dv in dist.items() if v != s and dv <= d))
    least = min(counts)
    return max(i for i in range(n) if counts[i] == least)


rng = random.Random(1334)
for _ in range(300):
    n = rng.randint(2, 6)
    roads = [[*rng.sample(range(n), 2), rng.randint(1, 6)] for _ in range(rng.randint(0, 8))]
    d = rng.randint(1, 10)
    assert fewest_within_reach(n, roads, d) == fewest_by_dijkstra(n, roads, d), (n, roads, d)
