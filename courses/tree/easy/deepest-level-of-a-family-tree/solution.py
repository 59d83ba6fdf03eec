def family_depth(parent):
    children = [[] for _ in parent]
    root = 0
    for i, p in enumerate(parent):
        if p == -1:
            root = i
        else:
            children[p].append(i)
    depth = 0
    level = [root]
    while level:
        depth += 1
        level = [c for node in level for c in children[node]]
    return depth


# --- tests ---
assert family_depth([-1, 0, 0, 1, 3]) == 4
assert family_depth([-1]) == 1
assert family_depth([1, -1, 1, 1]) == 2
assert family_depth([-1] + list(range(99999))) == 100000
