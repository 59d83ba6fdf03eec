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
flights = [[0, 1, 100], [1, 2, 100], [2, 0, 100], [1, 3, 600], [2, 3, 200]]
assert cheapest_route(4, flights, 0, 3, 1) == 700
assert cheapest_route(4, flights, 0, 3, 2) == 400
assert cheapest_route(3, [[0, 1, 100], [1, 2, 100], [0, 2, 500]], 0, 2, 0) == 500
assert cheapest_route(3, [[0, 1, 100]], 0, 2, 1) == -1
assert cheapest_route(2, [], 1, 1, 0) == 0
