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
import random

assert subtree_sizes([-1, 0, 1, 1, 0, 4, 4, 4]) == [8, 3, 1, 1, 4, 1, 1, 1]
assert subtree_sizes([-1, 2, 0]) == [3, 1, 2]
assert subtree_sizes([-1]) == [1]
assert subtree_sizes([-1] + [0] * 5) == [6, 1, 1, 1, 1, 1]
assert subtree_sizes([-1] + list(range(79999)))[0] == 80000


def brute(parent):
    size = [0] * len(parent)
    for v in range(len(parent)):                          # v counts for itself and every ancestor
        while v != -1:
            size[v] += 1
            v = parent[v]
    return size


rng = random.Random(912)
for _ in range(300):
    n = rng.randint(1, 12)
    order = [0] + rng.sample(range(1, n), n - 1)
    parent = [-1] * n
    for i in range(1, n):
        parent[order[i]] = order[rng.randrange(i)]
    assert subtree_sizes(parent) == brute(parent), parent
