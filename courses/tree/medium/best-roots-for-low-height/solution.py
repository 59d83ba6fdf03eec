def best_roots(n, edges):
    if n <= 2:
        return list(range(n))
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    degree = [len(x) for x in adj]
    layer = [v for v in range(n) if degree[v] == 1]
    remaining = n
    while remaining > 2:
        remaining -= len(layer)
        nxt = []
        for leaf in layer:
            for v in adj[leaf]:
                degree[v] -= 1
                if degree[v] == 1:
                    nxt.append(v)
        layer = nxt
    return sorted(layer)


# --- tests ---
import random


def random_edges(rng, n):
    """The edges of a random tree on 0..n-1, in random order and direction."""
    order = rng.sample(range(n), n)
    edges = [[order[i], order[rng.randrange(i)]] for i in range(1, n)]
    rng.shuffle(edges)
    return [e if rng.random() < 0.5 else e[::-1] for e in edges]


def all_distances(n, edges):
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    table = []
    for s in range(n):
        dist, frontier = {s: 0}, [s]
        for u in frontier:
            for v in adj[u]:
                if v not in dist:
                    dist[v] = dist[u] + 1
                    frontier.append(v)
        table.append([dist[v] for v in range(n)])
    return table


assert best_roots(7, [[0, 1], [1, 2], [2, 3], [2, 4], [4, 5], [5, 6]]) == [2, 4]
assert best_roots(6, [[5, 1], [1, 0], [1, 2], [2, 3], [3, 4]]) == [2]
assert best_roots(1, []) == [0]
assert best_roots(2, [[0, 1]]) == [0, 1]
assert best_roots(5, [[2, 0], [2, 1], [2, 3], [2, 4]]) == [2]            # a star


def brute(n, edges):
    heights = [max(row) for row in all_distances(n, edges)]
    low = min(heights)
    return [v for v in range(n) if heights[v] == low]


rng = random.Random(923)
for _ in range(300):
    n = rng.randint(1, 12)
    edges = random_edges(rng, n)
    assert best_roots(n, edges) == brute(n, edges), (n, edges)
