def has_route(n, edges, source, destination):
    parent = list(range(n))
    size = [1] * n

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for a, b in edges:
        ra, rb = find(a), find(b)
        if ra == rb:
            continue
        if size[ra] < size[rb]:
            ra, rb = rb, ra
        parent[rb] = ra
        size[ra] += size[rb]
    return find(source) == find(destination)


# --- tests ---
import random

assert has_route(5, [[0, 3], [3, 4], [4, 1]], 1, 0) is True
assert has_route(5, [[0, 3], [1, 2], [2, 4]], 0, 4) is False
assert has_route(1, [], 0, 0) is True
assert has_route(2, [[1, 1]], 0, 1) is False       # a loop edge joins nothing
n = 150000
assert has_route(n, [[i, i + 1] for i in range(n - 1)], 0, n - 1) is True


def route_by_search(n, edges, source, destination):
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    seen, stack = {source}, [source]
    while stack:
        for v in adj[stack.pop()]:
            if v not in seen:
                seen.add(v)
                stack.append(v)
    return destination in seen


rng = random.Random(1971)
for _ in range(300):
    n = rng.randint(1, 8)
    edges = [[rng.randrange(n), rng.randrange(n)] for _ in range(rng.randint(0, 7))]
    s, d = rng.randrange(n), rng.randrange(n)
    assert has_route(n, edges, s, d) is route_by_search(n, edges, s, d), (n, edges, s, d)
