def distinct_in_ranges(nums, queries):
    n = len(nums)
    tree = [0] * (n + 1)

    def add(i, d):
        i += 1
        while i <= n:
            tree[i] += d
            i += i & -i

    def prefix(i):
        s = 0
        while i > 0:
            s += tree[i]
            i -= i & -i
        return s

    order = sorted(range(len(queries)), key=lambda k: queries[k][1])
    out = [0] * len(queries)
    last, k = {}, 0
    for i, v in enumerate(nums):
        if v in last:
            add(last[v], -1)
        add(i, 1)
        last[v] = i
        while k < len(order) and queries[order[k]][1] == i:
            l = queries[order[k]][0]
            out[order[k]] = prefix(i + 1) - prefix(l)
            k += 1
    return out


# --- tests ---
import random

assert distinct_in_ranges([4, 7, 4, 4, 9, 7], [(0, 5), (2, 3), (1, 4), (5, 5)]) == [3, 1, 3, 1]
assert distinct_in_ranges([2, 8], [(1, 1), (0, 1)]) == [1, 2]
assert distinct_in_ranges([5], [(0, 0)]) == [1]
assert distinct_in_ranges([2, 2, 2], [(0, 2), (1, 2)]) == [1, 1]
assert distinct_in_ranges([1, 2, 3], []) == []
rng = random.Random(47)
for _ in range(100):
    n = rng.randint(1, 15)
    arr = [rng.randint(0, 5) for _ in range(n)]
    qs = [tuple(sorted((rng.randrange(n), rng.randrange(n)))) for _ in range(rng.randint(0, 12))]
    assert distinct_in_ranges(arr, qs) == [len(set(arr[l:r + 1])) for l, r in qs], (arr, qs)
