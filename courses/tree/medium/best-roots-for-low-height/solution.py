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
assert best_roots(4, [[1, 0], [1, 2], [1, 3]]) == [1]
assert best_roots(6, [[3, 0], [3, 1], [3, 2], [3, 4], [5, 4]]) == [3, 4]
assert best_roots(1, []) == [0]
assert best_roots(2, [[0, 1]]) == [0, 1]
assert best_roots(5, [[0, 1], [1, 2], [2, 3], [3, 4]]) == [2]
