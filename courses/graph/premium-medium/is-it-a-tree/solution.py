def is_tree(n, edges):
    if len(edges) != n - 1:
        return False
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    seen, stack = {0}, [0]
    while stack:
        for v in adj[stack.pop()]:
            if v not in seen:
                seen.add(v)
                stack.append(v)
    return len(seen) == n


# --- tests ---
import random

assert is_tree(6, [[3, 0], [3, 5], [1, 3], [5, 4], [2, 5]]) is True
assert is_tree(6, [[0, 1], [1, 2], [2, 0], [3, 4], [4, 5]]) is False
for n, edges, expected in [
    (1, [], True),                               # a single node
    (2, [], False),                              # two nodes, nothing joins them
    (4, [[0, 1], [2, 3]], False),                # a forest: no cycle, not connected
    (4, [[0, 1], [1, 2], [2, 0]], False),        # too few edges for the count to help alone
    (4, [[0, 1], [1, 2], [2, 3], [3, 0]], False),  # too many edges
    (5, [[0, 4], [4, 1], [1, 3], [3, 2]], True),   # a path
]:
    assert is_tree(n, edges) is expected, (n, edges)


def tree_by_definition(n, edges):
    def connected(es):
        adj = {u: [] for u in range(n)}
        for a, b in es:
            adj[a].append(b)
            adj[b].append(a)
        seen, stack = {0}, [0]
        while stack:
            for v in adj[stack.pop()]:
                if v not in seen:
                    seen.add(v)
                    stack.append(v)
        return len(seen) == n

    # connected, and no edge lies on a cycle (dropping any edge disconnects the graph)
    return connected(edges) and all(not connected(edges[:i] + edges[i + 1:]) for i in range(len(edges)))


rng = random.Random(261)
for _ in range(300):
    n = rng.randint(1, 6)
    pairs = [[a, b] for a in range(n) for b in range(a + 1, n)]
    count = n - 1 if rng.random() < 0.6 else rng.randint(0, len(pairs))  # n - 1 edges in most cases
    edges = rng.sample(pairs, count)
    assert is_tree(n, edges) is tree_by_definition(n, edges), (n, edges)
