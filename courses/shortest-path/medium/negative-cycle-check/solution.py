def distances_or_cycle(n, edges, src):
    inf = float("inf")
    dist = [inf] * n
    dist[src] = 0
    for _ in range(n - 1):
        changed = False
        for a, b, w in edges:
            if dist[a] != inf and dist[a] + w < dist[b]:
                dist[b] = dist[a] + w
                changed = True
        if not changed:
            break
    for a, b, w in edges:
        if dist[a] != inf and dist[a] + w < dist[b]:
            return None
    return [None if d == inf else d for d in dist]


# --- tests ---
base = [(0, 1, 4), (0, 2, 5), (2, 1, -3), (1, 3, 2)]
assert distances_or_cycle(4, base, 0) == [0, 2, 5, 4]
assert distances_or_cycle(4, base + [(3, 2, -4)], 0) is None
assert distances_or_cycle(1, [], 0) == [0]
assert distances_or_cycle(3, [(1, 2, -1), (2, 1, -1)], 0) == [0, None, None]
