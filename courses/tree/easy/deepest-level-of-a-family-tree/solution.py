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
import random


def random_parents(rng, n):
    """A random rooted tree on 0..n-1 with a random root; returns the parent list."""
    order = rng.sample(range(n), n)
    parent = [-1] * n
    for i in range(1, n):
        parent[order[i]] = order[rng.randrange(i)]
    return parent


assert family_depth([4, 4, -1, 2, 2, 0, 5]) == 5
assert family_depth([-1]) == 1
assert family_depth([1, -1, 1, 1]) == 2                   # root 1 with three children
assert family_depth([-1] + list(range(79999))) == 80000   # a single line of people


def brute(parent):
    def line(v):                                          # people from v up to the root
        count = 0
        while v != -1:
            count, v = count + 1, parent[v]
        return count
    return max(line(v) for v in range(len(parent)))


rng = random.Random(901)
for _ in range(300):
    parent = random_parents(rng, rng.randint(1, 12))
    assert family_depth(parent) == brute(parent), parent
