import math


def money_loop(n, rates):
    edges = [(a, b, -math.log(r)) for a, b, r in rates]
    dist = [0.0] * n
    for _ in range(n - 1):
        changed = False
        for a, b, w in edges:
            if dist[a] + w < dist[b] - 1e-12:
                dist[b] = dist[a] + w
                changed = True
        if not changed:
            return False
    return any(dist[a] + w < dist[b] - 1e-12 for a, b, w in edges)


# --- tests ---
assert money_loop(3, [[0, 1, 2.0], [1, 2, 3.0], [2, 0, 0.2]]) is True
assert money_loop(2, [[0, 1, 0.5], [1, 0, 1.9]]) is False
assert money_loop(2, [[0, 1, 0.5], [1, 0, 2.0]]) is False
assert money_loop(1, []) is False
assert money_loop(1, [[0, 0, 1.01]]) is True
assert money_loop(4, [[0, 1, 1.0], [2, 3, 2.0], [3, 2, 0.6]]) is True
