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
import random

assert cheapest_climb([8, 3, 9, 4, 6]) == 7
assert cheapest_climb([2, 7, 1, 1, 8, 1, 9, 3, 1]) == 8
assert cheapest_climb([0, 0]) == 0
assert cheapest_climb([5, 3]) == 3
assert cheapest_climb([1] * 1200) == 600                 # deep chain: no recursion error


def brute(cost):
    n, best = len(cost), None
    def walk(i, paid):                                    # every climb, no cache
        nonlocal best
        if i >= n:
            best = paid if best is None else min(best, paid)
            return
        walk(i + 1, paid + cost[i])
        walk(i + 2, paid + cost[i])
    walk(0, 0)
    walk(1, 0)
    return best


rng = random.Random(734)
for _ in range(200):
    cost = [rng.randint(0, 9) for _ in range(rng.randint(2, 12))]
    assert cheapest_climb(cost) == brute(cost), cost
