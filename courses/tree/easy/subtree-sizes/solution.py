def subtree_sizes(parent):
    n = len(parent)
    children = [[] for _ in range(n)]
    for v in range(1, n):
        children[parent[v]].append(v)
    order = [0]
    for v in order:
        order.extend(children[v])
    size = [1] * n
    for v in reversed(order[1:]):
        size[parent[v]] += size[v]
    return size


# --- tests ---
assert subtree_sizes([-1, 0, 0, 1, 1, 2]) == [6, 3, 2, 1, 1, 1]
assert subtree_sizes([-1]) == [1]
assert subtree_sizes([-1, 0, 1, 2]) == [4, 3, 2, 1]
assert subtree_sizes([-1] + [0] * 5) == [6, 1, 1, 1, 1, 1]
assert subtree_sizes([-1] + list(range(99999)))[0] == 100000
