def cheapest_route(n, flights, src, dst, k):
    inf = float("inf")
    cost = [inf] * n
    cost[src] = 0
    for _ in range(k + 1):
        nxt = cost[:]
        for u, v, p in flights:
            if cost[u] + p < nxt[v]:
                nxt[v] = cost[u] + p
        cost = nxt
    return cost[dst] if cost[dst] < inf else -1


# --- tests ---
import random

flights = [[0, 1, 40], [1, 4, 90], [0, 2, 10], [2, 3, 10], [3, 4, 10], [0, 4, 200]]
assert cheapest_route(5, flights, 0, 4, 1) == 130
assert cheapest_route(5, flights, 0, 4, 0) == 200
assert cheapest_route(5, flights, 0, 4, 2) == 30
for n, fl, src, dst, k, price in [
    (3, [[0, 1, 100]], 0, 2, 1, -1),          # unreachable
    (2, [], 1, 1, 0, 0),                      # already there
    (3, [[0, 1, 5], [1, 2, 5]], 2, 0, 2, -1),  # flights are one-way
]:
    assert cheapest_route(n, fl, src, dst, k) == price, fl


def cheapest_by_walks(n, fl, src, dst, k):
    best = float("inf")

    def fly(u, spent, left):
        nonlocal best
        if u == dst:
            best = min(best, spent)
        if left:
            for a, b, p in fl:
                if a == u:
                    fly(b, spent + p, left - 1)

    fly(src, 0, k + 1)
    return best if best < float("inf") else -1


rng = random.Random(787)
for _ in range(300):
    n = rng.randint(2, 5)
    pairs = [(a, b) for a in range(n) for b in range(n) if a != b]
    fl = [[a, b, rng.randint(1, 9)] for a, b in rng.sample(pairs, rng.randint(0, min(8, len(pairs))))]
    src, dst, k = rng.randrange(n), rng.randrange(n), rng.randint(0, n - 1)
    assert cheapest_route(n, fl, src, dst, k) == cheapest_by_walks(n, fl, src, dst, k), (n, fl, src, dst, k)
