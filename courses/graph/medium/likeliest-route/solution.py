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
import random


def close(a, b):
    return abs(a - b) < 1e-9


assert close(likeliest_route(4, [[0, 1], [1, 3], [0, 2], [2, 3], [0, 3]], [0.9, 0.8, 0.6, 0.95, 0.7], 0, 3), 0.72)
assert likeliest_route(4, [[0, 1], [2, 3]], [0.4, 0.9], 1, 3) == 0
for n, edges, odds, start, end, chance in [
    (2, [[0, 1]], [0.0], 0, 1, 0.0),                       # a certain failure
    (4, [[0, 1], [1, 2], [2, 3]], [1.0, 1.0, 1.0], 0, 3, 1.0),
    (3, [[0, 1], [0, 1], [1, 2]], [0.3, 0.6, 0.5], 2, 0, 0.3),  # parallel edges: the better one
    (3, [[0, 1], [1, 2], [0, 2]], [0.6, 0.5, 0.35], 0, 2, 0.35),  # the direct edge can win too
]:
    assert close(likeliest_route(n, edges, odds, start, end), chance), (edges, odds)


def likeliest_by_paths(n, edges, odds, start, end):
    adj = [[] for _ in range(n)]
    for (a, b), p in zip(edges, odds):
        adj[a].append((b, p))
        adj[b].append((a, p))
    best = 0.0

    def walk(u, chance, on_path):
        nonlocal best
        if u == end:
            best = max(best, chance)
            return
        for v, p in adj[u]:
            if v not in on_path:
                walk(v, chance * p, on_path | {v})

    walk(start, 1.0, {start})
    return best


rng = random.Random(1514)
for _ in range(300):
    n = rng.randint(2, 6)
    edges = [[rng.randrange(n), rng.randrange(n)] for _ in range(rng.randint(0, 8))]
    edges = [e for e in edges if e[0] != e[1]]
    odds = [rng.choice([0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 1.0]) for _ in edges]
    start, end = rng.sample(range(n), 2)
    assert close(likeliest_route(n, edges, odds, start, end), likeliest_by_paths(n, edges, odds, start, end)), (n, edges, odds, start, end)
