def fenwick_paths(n, p):
    update = []
    i = p
    while i <= n:
        update.append(i)
        i += i & -i              # add the lowest set bit: the next node whose block holds p
    query = []
    i = p
    while i > 0:
        query.append(i)
        i -= i & -i              # clear the lowest set bit: the block just before this one
    return update, query


# --- tests ---
assert fenwick_paths(16, 5) == ([5, 6, 8, 16], [5, 4])
assert fenwick_paths(10, 7) == ([7, 8], [7, 6, 4])
assert fenwick_paths(12, 12) == ([12], [12, 8])
assert fenwick_paths(1, 1) == ([1], [1])
assert fenwick_paths(2 * 10 ** 9, 2 ** 30) == ([2 ** 30], [2 ** 30])


def block(i):
    # tree[i] covers the positions i - lowest_bit(i) + 1 .. i
    return range(i - (i & -i) + 1, i + 1)


# Checked against the definition of the blocks for every small tree and position.
for n in range(1, 70):
    for p in range(1, n + 1):
        update, query = fenwick_paths(n, p)
        assert update == [i for i in range(1, n + 1) if p in block(i)], (n, p)
        covered = sorted(x for i in query for x in block(i))
        assert covered == list(range(1, p + 1)), (n, p)      # the blocks tile 1..p exactly
