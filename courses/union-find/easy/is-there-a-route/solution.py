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
assert has_route(3, [[0, 1], [1, 2], [2, 0]], 0, 2) is True
assert has_route(6, [[0, 1], [0, 2], [3, 5], [5, 4], [4, 3]], 0, 5) is False
assert has_route(1, [], 0, 0) is True
n = 200000
assert has_route(n, [[i, i + 1] for i in range(n - 1)], 0, n - 1) is True
