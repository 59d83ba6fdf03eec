def is_tree(n, edges):
    if len(edges) != n - 1:
        return False
    parent = list(range(n))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for a, b in edges:
        ra, rb = find(a), find(b)
        if ra == rb:
            return False
        parent[ra] = rb
    return True


# --- tests ---
assert is_tree(5, [[0, 1], [0, 2], [0, 3], [1, 4]]) is True
assert is_tree(5, [[0, 1], [1, 2], [2, 3], [1, 3], [1, 4]]) is False
assert is_tree(1, []) is True
assert is_tree(4, [[0, 1], [2, 3]]) is False
assert is_tree(4, [[0, 1], [1, 2], [2, 0]]) is False
