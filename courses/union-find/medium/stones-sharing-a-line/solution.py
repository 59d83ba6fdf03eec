def removable_stones(stones):
    parent = {}

    def find(x):
        parent.setdefault(x, x)
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for r, c in stones:
        a, b = find(("row", r)), find(("col", c))
        if a != b:
            parent[a] = b
    components = len({find(x) for x in parent})
    return len(stones) - components


# --- tests ---
assert removable_stones([(0, 0), (0, 1), (1, 0), (1, 2), (2, 1), (2, 2)]) == 5
assert removable_stones([(0, 0), (0, 2), (1, 1), (2, 0), (2, 2)]) == 3
assert removable_stones([(0, 0)]) == 0
assert removable_stones([(3, 3), (4, 4)]) == 0
assert removable_stones([(1, 1), (1, 2), (2, 1)]) == 2
