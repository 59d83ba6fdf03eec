from collections import deque


def shortest_tour(graph):
    n = len(graph)
    full = (1 << n) - 1
    queue = deque((i, 1 << i, 0) for i in range(n))
    seen = {(i, 1 << i) for i in range(n)}
    while queue:
        u, mask, dist = queue.popleft()
        if mask == full:
            return dist
        for v in graph[u]:
            state = (v, mask | 1 << v)
            if state not in seen:
                seen.add(state)
                queue.append((v, state[1], dist + 1))
    return -1


# --- tests ---
import itertools
import random

assert shortest_tour([[1], [0, 2, 3], [1], [1, 4], [3]]) == 5
assert shortest_tour([[1, 2], [0, 2], [0, 1, 3], [2, 4], [3, 5], [4]]) == 5
assert shortest_tour([[]]) == 0
assert shortest_tour([[1], [0]]) == 1
assert shortest_tour([[4], [4], [4], [4], [0, 1, 2, 3]]) == 6    # a star: back to the centre three times


def tour_by_orders(graph):
    # Shortest distances between all pairs, then the best order of visiting the nodes.
    n = len(graph)
    dist = [[0 if i == j else float("inf") for j in range(n)] for i in range(n)]
    for u in range(n):
        for v in graph[u]:
            dist[u][v] = 1
    for m in range(n):
        for i in range(n):
            for j in range(n):
                dist[i][j] = min(dist[i][j], dist[i][m] + dist[m][j])
    return min(sum(dist[a][b] for a, b in zip(order, order[1:]))
               for order in itertools.permutations(range(n)))


rng = random.Random(56)
for _ in range(120):
    n = rng.randint(1, 6)
    edges = {(rng.randrange(i), i) for i in range(1, n)}            # a random tree keeps it connected
    edges |= {tuple(sorted(rng.sample(range(n), 2))) for _ in range(rng.randint(0, 3)) if n > 1}
    graph = [[] for _ in range(n)]
    for a, b in edges:
        graph[a].append(b)
        graph[b].append(a)
    assert shortest_tour(graph) == tour_by_orders(graph), graph
