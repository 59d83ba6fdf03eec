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
edges = [(3, 5), (3, 1), (5, 6), (5, 2), (2, 7), (2, 4), (1, 0), (1, 8)]
assert at_distance(edges, 5, 2) == [1, 4, 7]
assert at_distance(edges, 5, 0) == [5]
assert at_distance([], 0, 1) == []
assert at_distance(edges, 7, 5) == [0, 8]
assert at_distance(edges, 0, 9) == []
