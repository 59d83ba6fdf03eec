import heapq


def cheapest_route_stops(n, roads, src, dst):
    adj = [[] for _ in range(n)]
    for a, b, w in roads:
        adj[a].append((b, w))
        adj[b].append((a, w))
    inf = float("inf")
    dist = [inf] * n
    prev = [-1] * n
    dist[src] = 0
    heap = [(0, src)]
    while heap:
        d, u = heapq.heappop(heap)
        if d > dist[u]:
            continue
        if u == dst:
            break
        for v, w in adj[u]:
            if d + w < dist[v]:
                dist[v] = d + w
                prev[v] = u
                heapq.heappush(heap, (d + w, v))
    if dist[dst] == inf:
        return []
    route = [dst]
    while route[-1] != src:
        route.append(prev[route[-1]])
    return route[::-1]


# --- tests ---
import random

assert cheapest_route_stops(5, [[0, 1, 4], [0, 2, 1], [2, 1, 2], [1, 3, 5], [2, 3, 8], [3, 4, 3]], 0, 4) == [0, 2, 1, 3, 4]
assert cheapest_route_stops(3, [[0, 1, 6]], 2, 0) == []
for n, roads, src, dst, route in [
    (1, [], 0, 0, [0]),                                  # start is the goal
    (2, [[0, 1, 9], [1, 0, 2]], 1, 0, [1, 0]),           # parallel roads: the cheaper one
    (4, [[0, 1, 1], [1, 2, 1], [2, 3, 1], [0, 3, 5]], 3, 0, [3, 2, 1, 0]),  # more stops, less cost
]:
    assert cheapest_route_stops(n, roads, src, dst) == route, roads


def cheapest_by_paths(n, roads, src, dst):
    adj = [[] for _ in range(n)]
    for a, b, w in roads:
        adj[a].append((b, w))
        adj[b].append((a, w))
    best = (float("inf"), [])

    def walk(u, cost, path):
        nonlocal best
        if u == dst:
            best = min(best, (cost, list(path)))
            return
        for v, w in adj[u]:
            if v not in path:
                path.append(v)
                walk(v, cost + w, path)
                path.pop()

    walk(src, 0, [src])
    return best[1]


rng = random.Random(2024)
for _ in range(300):
    n = rng.randint(1, 6)
    pairs = [(a, b) for a in range(n) for b in range(a + 1, n)]
    chosen = rng.sample(pairs, rng.randint(0, len(pairs)))
    costs = rng.sample([2 ** i for i in range(len(chosen))], len(chosen))  # distinct powers of two:
    roads = [[a, b, w] for (a, b), w in zip(chosen, costs)]                # every route cost is unique
    src, dst = rng.randrange(n), rng.randrange(n)
    assert cheapest_route_stops(n, roads, src, dst) == cheapest_by_paths(n, roads, src, dst), (roads, src, dst)
