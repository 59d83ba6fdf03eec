def cheapest_assignment(cost):
    n = len(cost)
    best = [float("inf")] * (1 << n)
    best[0] = 0
    for mask in range(1 << n):
        if best[mask] == float("inf"):
            continue
        w = bin(mask).count("1")
        if w == n:
            continue
        for j in range(n):
            if not mask >> j & 1:
                nxt = mask | 1 << j
                best[nxt] = min(best[nxt], best[mask] + cost[w][j])
    return best[(1 << n) - 1]


# --- tests ---
import random
from itertools import permutations

assert cheapest_assignment([[9, 2, 7], [6, 4, 3], [5, 8, 1]]) == 9
assert cheapest_assignment([[4]]) == 4
assert cheapest_assignment([[1, 1], [1, 1]]) == 2
assert cheapest_assignment([[0, 50000], [50000, 0]]) == 0

rng = random.Random(51)
for _ in range(100):
    n = rng.randint(1, 6)
    cost = [[rng.randint(0, 20) for _ in range(n)] for _ in range(n)]
    expected = min(sum(cost[w][p[w]] for w in range(n)) for p in permutations(range(n)))
    assert cheapest_assignment(cost) == expected, cost
