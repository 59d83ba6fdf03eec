def redundant_link(edges):
    parent = list(range(len(edges) + 1))
    size = [1] * (len(edges) + 1)

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for a, b in edges:
        ra, rb = find(a), find(b)
        if ra == rb:
            return [a, b]
        if size[ra] < size[rb]:
            ra, rb = rb, ra
        parent[rb] = ra
        size[ra] += size[rb]
    return []


# --- tests ---
assert redundant_link([[1, 2], [1, 3], [2, 3]]) == [2, 3]
assert redundant_link([[1, 2], [2, 3], [3, 4], [1, 4], [1, 5]]) == [1, 4]
assert redundant_link([[1, 2], [2, 1]]) == [2, 1]
assert redundant_link([[3, 4], [1, 2], [2, 4], [3, 1]]) == [3, 1]
