def rank_as_they_arrive(stream):
    ranks = {v: i + 1 for i, v in enumerate(sorted(set(stream)))}
    n = len(ranks)
    tree = [0] * (n + 1)
    out = []
    for v in stream:
        r, total = ranks[v], 0
        i = r
        while i > 0:
            total += tree[i]
            i -= i & -i
        out.append(total)
        while r <= n:
            tree[r] += 1
            r += r & -r
    return out


# --- tests ---
assert rank_as_they_arrive([5, 1, 4, 4, 7]) == [0, 0, 1, 2, 4]
assert rank_as_they_arrive([-3, -3]) == [0, 1]
assert rank_as_they_arrive([]) == []
assert rank_as_they_arrive([10 ** 9, -10 ** 9]) == [0, 0]
assert rank_as_they_arrive([1, 2, 3, 4]) == [0, 1, 2, 3]

import random

rng = random.Random(46)
for _ in range(300):
    stream = [rng.randint(-5, 5) for _ in range(rng.randint(0, 10))]
    expected = [sum(1 for e in stream[:i] if e <= v) for i, v in enumerate(stream)]
    assert rank_as_they_arrive(stream) == expected, stream
