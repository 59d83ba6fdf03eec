def distances_or_cycle(n, edges, src):
    inf = float("inf")
    dist = [inf] * n
    dist[src] = 0
    for _ in range(n - 1):
        changed = False
        for a, b, w in edges:
            if dist[a] != inf and dist[a] + w < dist[b]:
                dist[b] = dist[a] + w
                changed = True
        if not changed:
            break
    for a, b, w in edges:
        if dist[a] != inf and dist[a] + w < dist[b]:
            return None
    return [None if d == inf else d for d in dist]


# --- tests ---
import random
from itertools import permutations

base = [(0, 1, 4), (0, 2, 5), (2, 1, -3), (1, 3, 2)]
assert distances_or_cycle(4, base, 0) == [0, 2, 5, 4]
assert distances_or_cycle(4, base + [(3, 2, -4)], 0) is None
assert distances_or_cycle(3, [(1, 2, -1), (2, 1, -1)], 0) == [0, None, None]
for n, edges, src, expected in [
    (1, [], 0, [0]),
    (1, [(0, 0, -1)], 0, None),                  # a negative loop on the source itself
    (2, [(0, 1, 3), (1, 0, -3)], 0, [0, 3]),     # a zero cycle is not negative
    (3, [(0, 1, 2), (1, 2, -5)], 1, [None, 0, -5]),
]:
    assert distances_or_cycle(n, edges, src) == expected, edges


def by_enumeration(n, edges, src):
    reach, stack = {src}, [src]
    while stack:
        u = stack.pop()
        for a, b, w in edges:
            if a == u and b not in reach:
                reach.add(b)
                stack.append(b)
    # a reachable negative cycle shows up as a negative simple cycle through a reachable node
    weight = {}
    for a, b, w in edges:
        weight[(a, b)] = min(weight.get((a, b), w), w)
    for size in range(1, n + 1):
        for cyc in permutations(sorted(reach), size):
            pairs = list(zip(cyc, cyc[1:] + cyc[:1]))
            if all(p in weight for p in pairs) and sum(weight[p] for p in pairs) < 0:
                return None
    best = [None] * n

    def walk(u, cost, on_path):
        if best[u] is None or cost < best[u]:
            best[u] = cost
        for (a, b), w in weight.items():
            if a == u and b not in on_path:
                walk(b, cost + w, on_path | {b})

    walk(src, 0, {src})
    return best


rng = random.Random(4000)
for _ in range(300):
    n = rng.randint(1, 5)
    edges = [(rng.randrange(n), rng.randrange(n), rng.randint(-3, 6)) for _ in range(rng.randint(0, 7))]
    src = rng.randrange(n)
    assert distances_or_cycle(n, edges, src) == by_enumeration(n, edges, src), (n, edges, src)
