from functools import lru_cache


def cheapest_cuts(n, cuts):
    p = [0] + sorted(cuts) + [n]

    @lru_cache(maxsize=None)
    def cost(i, j):
        if j - i < 2:
            return 0
        return p[j] - p[i] + min(cost(i, k) + cost(k, j) for k in range(i + 1, j))

    return cost(0, len(p) - 1)


# --- tests ---
assert cheapest_cuts(7, [1, 3, 4, 5]) == 16
assert cheapest_cuts(9, [5, 6, 1, 4, 2]) == 22
assert cheapest_cuts(10, [5]) == 10
assert cheapest_cuts(4, [1, 2, 3]) == 8
