from functools import lru_cache


def cheapest_climb(cost):
    n = len(cost)

    @lru_cache(maxsize=None)
    def best(i):
        if i >= n:
            return 0
        return cost[i] + min(best(i + 1), best(i + 2))

    for i in range(n - 1, -1, -1):
        best(i)
    return min(best(0), best(1))


# --- tests ---
assert cheapest_climb([10, 15, 20]) == 15
assert cheapest_climb([1, 100, 1, 1, 1, 100, 1, 1, 100, 1]) == 6
assert cheapest_climb([0, 0]) == 0
assert cheapest_climb([5, 3]) == 3
assert cheapest_climb([1] * 1000) == 500
