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
assert shortest_tour([[1, 2, 3], [0], [0], [0]]) == 4
assert shortest_tour([[1], [0, 2, 4], [1, 3, 4], [2], [1, 2]]) == 4
assert shortest_tour([[]]) == 0
assert shortest_tour([[1], [0]]) == 1
assert shortest_tour([[1], [0, 2], [1, 3], [2]]) == 3
