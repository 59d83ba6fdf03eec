from collections import deque


def tree_diameter(n, edges):
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)

    def farthest(start):
        dist = [-1] * n
        dist[start] = 0
        queue = deque([start])
        last = start
        while queue:
            u = queue.popleft()
            last = u
            for v in adj[u]:
                if dist[v] < 0:
                    dist[v] = dist[u] + 1
                    queue.append(v)
        return last, dist[last]

    a, _ = farthest(0)
    _, d = farthest(a)
    return d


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


assert tree_diameter(7, [[0, 3], [3, 1], [1, 4], [3, 2], [2, 5], [5, 6]]) == 5
assert tree_diameter(1, []) == 0
assert tree_diameter(2, [[0, 1]]) == 1
assert tree_diameter(5, [[0, 1], [0, 2], [0, 3], [0, 4]]) == 2
assert tree_diameter(80000, [[i, i + 1] for i in range(79999)]) == 79999

rng = random.Random(934)
for _ in range(300):
    n = rng.randint(1, 12)
    edges = random_edges(rng, n)
    assert tree_diameter(n, edges) == max(max(row) for row in all_distances(n, edges)), (n, edges)
