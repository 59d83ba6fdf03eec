def tree_shapes(n):
    g = [1] + [0] * n
    for size in range(1, n + 1):
        g[size] = sum(g[r - 1] * g[size - r] for r in range(1, size + 1))
    return g[n]


# --- tests ---
from math import comb

cases = [(4, 14), (2, 2), (1, 1), (5, 42)]
for n, expected in cases:
    assert tree_shapes(n) == expected, n
assert all(tree_shapes(n) == comb(2 * n, n) // (n + 1) for n in range(1, 26))


# Cross-check for small n: build every search tree shape on 1..n explicitly and count them.
def shapes(lo, hi):
    if lo > hi:
        return [None]
    return [(root, left, right) for root in range(lo, hi + 1)
            for left in shapes(lo, root - 1) for right in shapes(root + 1, hi)]


assert all(tree_shapes(n) == len(set(shapes(1, n))) for n in range(1, 9))
