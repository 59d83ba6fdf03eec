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
table = ancestor_table([-1, 0, 0, 1, 1, 2, 2])
assert [kth_ancestor(table, v, k) for v, k in [(3, 1), (5, 2), (6, 3)]] == [1, 0, -1]
single = ancestor_table([-1])
assert kth_ancestor(single, 0, 1) == -1
chain = ancestor_table([-1] + list(range(99)))
assert kth_ancestor(chain, 99, 99) == 0 and kth_ancestor(chain, 99, 100) == -1
assert all(kth_ancestor(chain, 60, k) == 60 - k for k in range(1, 61))
