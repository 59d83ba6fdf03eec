def distance_sums(n, edges):
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    parent = [-1] * n
    depth = [0] * n
    order = [0]
    seen = [False] * n
    seen[0] = True
    for u in order:
        for v in adj[u]:
            if not seen[v]:
                seen[v] = True
                parent[v] = u
                depth[v] = depth[u] + 1
                order.append(v)
    size = [1] * n
    for u in reversed(order[1:]):
        size[parent[u]] += size[u]
    answer = [0] * n
    answer[0] = sum(depth)
    for u in order[1:]:
        answer[u] = answer[parent[u]] - size[u] + (n - size[u])
    return answer


# --- tests ---
import random

assert distance_sums(7, [[0, 1], [1, 2], [1, 3], [3, 4], [3, 5], [5, 6]]) == [15, 10, 15, 9, 14, 12, 17]
assert distance_sums(3, [[2, 0], [2, 1]]) == [3, 3, 2]
assert distance_sums(1, []) == [0]
assert distance_sums(3, [[0, 1], [1, 2]]) == [3, 2, 3]
assert distance_sums(40000, [[i, i + 1] for i in range(39999)])[0] == 39999 * 40000 // 2


def brute(n, edges):
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    sums = []
    for s in range(n):
        dist, frontier = {s: 0}, [s]
        for u in frontier:
            for v in adj[u]:
                if v not in dist:
                    dist[v] = dist[u] + 1
                    frontier.append(v)
        sums.append(sum(dist.values()))
    return sums


rng = random.Random(978)
for _ in range(300):
    n = rng.randint(1, 12)
    order = rng.sample(range(n), n)
    edges = [[order[i], order[rng.randrange(i)]] for i in range(1, n)]
    assert distance_sums(n, edges) == brute(n, edges), (n, edges)
