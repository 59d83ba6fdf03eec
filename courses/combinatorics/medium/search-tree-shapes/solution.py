def tree_shapes(n):
    g = [1] + [0] * n
    for size in range(1, n + 1):
        g[size] = sum(g[r - 1] * g[size - r] for r in range(1, size + 1))
    return g[n]


# --- tests ---
from math import comb
assert tree_shapes(3) == 5
assert tree_shapes(1) == 1
assert tree_shapes(4) == 14
assert all(tree_shapes(n) == comb(2 * n, n) // (n + 1) for n in range(1, 20))
