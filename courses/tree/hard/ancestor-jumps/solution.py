def ancestor_table(parent):
    levels = [list(parent)]
    n = len(parent)
    while (1 << len(levels)) <= n:
        prev = levels[-1]
        levels.append([-1 if prev[v] == -1 else prev[prev[v]] for v in range(n)])
    return levels


def kth_ancestor(levels, v, k):
    j = 0
    while k and v != -1:
        if k & 1:
            if j >= len(levels):
                return -1
            v = levels[j][v]
        k >>= 1
        j += 1
    return v if k == 0 else -1


# --- tests ---
import random

table = ancestor_table([-1, 0, 1, 1, 2, 4, 3, 0])
assert [kth_ancestor(table, v, k) for v, k in [(5, 2), (6, 3), (7, 2), (4, 1)]] == [2, 0, -1, 2]
single = ancestor_table([-1])
assert kth_ancestor(single, 0, 1) == -1
chain = ancestor_table([-1] + list(range(59999)))
assert kth_ancestor(chain, 59999, 59999) == 0 and kth_ancestor(chain, 59999, 60000) == -1
assert kth_ancestor(chain, 59999, 10 ** 9) == -1            # k far beyond the table
assert all(kth_ancestor(chain, 700, k) == 700 - k for k in range(1, 701))

rng = random.Random(967)
for _ in range(200):
    n = rng.randint(1, 20)
    order = [0] + rng.sample(range(1, n), n - 1)
    parent = [-1] * n
    for i in range(1, n):
        parent[order[i]] = order[rng.randrange(i)]
    levels = ancestor_table(parent)
    for _ in range(10):
        v, k = rng.randrange(n), rng.randint(1, n + 2)
        walk = v
        for _ in range(k):
            walk = parent[walk] if walk != -1 else -1
        assert kth_ancestor(levels, v, k) == walk, (parent, v, k)
