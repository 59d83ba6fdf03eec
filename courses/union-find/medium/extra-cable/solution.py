def extra_cable(cables):
    parent = list(range(len(cables) + 1))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for a, b in cables:
        ra, rb = find(a), find(b)
        if ra == rb:
            return [a, b]
        parent[ra] = rb
    return None


# --- tests ---
assert extra_cable([[1, 2], [1, 3], [2, 3]]) == [2, 3]
assert extra_cable([[1, 2], [2, 3], [3, 4], [1, 4], [1, 5]]) == [1, 4]
assert extra_cable([[3, 1], [2, 3], [1, 2]]) == [1, 2]
assert extra_cable([[1, 2], [2, 3], [3, 4], [4, 5], [5, 1]]) == [5, 1]
