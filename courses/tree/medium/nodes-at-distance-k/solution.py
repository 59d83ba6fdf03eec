def at_distance(edges, target, k):
    adj = {}
    for a, b in edges:
        adj.setdefault(a, []).append(b)
        adj.setdefault(b, []).append(a)
    layer = [target]
    seen = {target}
    for _ in range(k):
        nxt = []
        for u in layer:
            for v in adj.get(u, []):
                if v not in seen:
                    seen.add(v)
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


E = [(4, 0), (4, 7), (0, 2), (0, 5), (7, 1), (1, 3), (1, 6), (5, 8)]
assert at_distance(E, 2, 3) == [7, 8]
assert at_distance(E, 7, 2) == [0, 3, 6]
assert at_distance(E, 3, 0) == [3]
assert at_distance([], 0, 0) == [0]
assert at_distance(E, 2, 5) == [3, 6]
assert at_distance(E, 0, 9) == []

rng = random.Random(956)
for _ in range(300):
    n = rng.randint(2, 12)
    edges = random_edges(rng, n)
    target, k = rng.randrange(n), rng.randint(0, 6)
    expect = [v for v in range(n) if all_distances(n, edges)[target][v] == k]
    assert at_distance(edges, target, k) == expect, (edges, target, k)
