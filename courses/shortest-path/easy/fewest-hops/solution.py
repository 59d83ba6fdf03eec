from collections import deque


def fewest_hops(n, edges, src, dst):
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    dist = [-1] * n
    dist[src] = 0
    queue = deque([src])
    while queue:
        u = queue.popleft()
        for v in adj[u]:
            if dist[v] < 0:
                dist[v] = dist[u] + 1
                queue.append(v)
    return dist[dst]


# --- tests ---
import random

assert fewest_hops(6, [(0, 1), (1, 2), (2, 3), (3, 5), (0, 4), (4, 5)], 0, 5) == 2
assert fewest_hops(4, [(0, 1), (2, 3)], 1, 3) == -1
for n, edges, src, dst, hops in [
    (1, [], 0, 0, 0),                                   # source is the target
    (4, [(0, 1), (0, 1), (1, 2), (2, 3), (0, 3)], 0, 3, 1),  # repeated edge, direct edge wins
    (3, [(2, 1), (1, 0)], 0, 2, 2),                     # edges work both ways
]:
    assert fewest_hops(n, edges, src, dst) == hops, edges


def hops_by_rounds(n, edges, src, dst):
    # grow the set of nodes reachable within r edges, one round at a time
    reach, r = {src}, 0
    while dst not in reach:
        grown = reach | {b for a, b in edges if a in reach} | {a for a, b in edges if b in reach}
        if grown == reach:
            return -1
        reach, r = grown, r + 1
    return r


rng = random.Random(1971)
for _ in range(300):
    n = rng.randint(1, 7)
    edges = [(rng.randrange(n), rng.randrange(n)) for _ in range(rng.randint(0, 8))]
    src, dst = rng.randrange(n), rng.randrange(n)
    assert fewest_hops(n, edges, src, dst) == hops_by_rounds(n, edges, src, dst), (n, edges, src, dst)
