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
from itertools import permutations
assert cheapest_assignment([[9, 2, 7], [6, 4, 3], [5, 8, 1]]) == 9
assert cheapest_assignment([[4]]) == 4
assert cheapest_assignment([[1, 1], [1, 1]]) == 2
m = [[(i * 7 + j * 13) % 10 for j in range(6)] for i in range(6)]
assert cheapest_assignment(m) == min(sum(m[w][p[w]] for w in range(6)) for p in permutations(range(6)))
