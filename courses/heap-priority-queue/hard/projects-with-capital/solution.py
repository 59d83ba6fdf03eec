import heapq


def best_capital(k, w, gain, need):
    order = sorted(zip(need, gain))
    ready = []
    i = 0
    for _ in range(k):
        while i < len(order) and order[i][0] <= w:
            heapq.heappush(ready, -order[i][1])
            i += 1
        if not ready:
            break
        w -= heapq.heappop(ready)
    return w


# --- tests ---
assert best_capital(2, 0, [1, 2, 3], [0, 1, 1]) == 4
assert best_capital(3, 0, [1, 2, 3], [0, 1, 2]) == 6
assert best_capital(1, 0, [5], [1]) == 0
assert best_capital(5, 10, [1, 1], [0, 0]) == 12
