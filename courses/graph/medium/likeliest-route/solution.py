import heapq


def likeliest_route(n, edges, odds, start, end):
    adj = [[] for _ in range(n)]
    for (a, b), p in zip(edges, odds):
        adj[a].append((b, p))
        adj[b].append((a, p))
    best = [0.0] * n
    best[start] = 1.0
    heap = [(-1.0, start)]
    while heap:
        neg, u = heapq.heappop(heap)
        chance = -neg
        if u == end:
            return chance
        if chance < best[u]:
            continue
        for v, p in adj[u]:
            c = chance * p
            if c > best[v]:
                best[v] = c
                heapq.heappush(heap, (-c, v))
    return 0.0


# --- tests ---
assert abs(likeliest_route(3, [[0, 1], [1, 2], [0, 2]], [0.5, 0.5, 0.2], 0, 2) - 0.25) < 1e-12
assert likeliest_route(3, [[0, 1]], [0.5], 0, 2) == 0
assert abs(likeliest_route(3, [[0, 1], [1, 2], [0, 2]], [0.5, 0.5, 0.3], 0, 2) - 0.3) < 1e-12
assert likeliest_route(2, [[0, 1]], [0.0], 0, 1) == 0
assert likeliest_route(4, [[0, 1], [1, 2], [2, 3]], [1.0, 1.0, 1.0], 0, 3) == 1.0
