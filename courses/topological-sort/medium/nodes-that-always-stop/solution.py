from collections import deque


def safe_nodes(graph):
    n = len(graph)
    out = [len(edges) for edges in graph]
    back = [[] for _ in range(n)]
    for u, edges in enumerate(graph):
        for v in edges:
            back[v].append(u)
    queue = deque(v for v in range(n) if out[v] == 0)
    safe = []
    while queue:
        v = queue.popleft()
        safe.append(v)
        for u in back[v]:
            out[u] -= 1
            if out[u] == 0:
                queue.append(u)
    return sorted(safe)


# --- tests ---
import random

assert safe_nodes([[1], [2, 3], [], [4], [1], [2, 6], []]) == [2, 5, 6]
assert safe_nodes([[0, 1], []]) == [1]
assert safe_nodes([[]]) == [0]
assert safe_nodes([[0]]) == []
assert safe_nodes([[1], [2], []]) == [0, 1, 2]
assert safe_nodes([[1, 1], []]) == [0, 1]           # a repeated edge is counted and removed twice


def brute(graph):
    n = len(graph)

    def reachable(start):
        seen, stack = set(), list(graph[start])
        while stack:
            v = stack.pop()
            if v not in seen:
                seen.add(v)
                stack.extend(graph[v])
        return seen

    reach = [reachable(v) for v in range(n)]
    on_cycle = {v for v in range(n) if v in reach[v]}
    # a walk can go on forever exactly when it can reach a node that lies on a cycle
    return [v for v in range(n) if v not in on_cycle and not (reach[v] & on_cycle)]


rng = random.Random(467)
for _ in range(400):
    n = rng.randint(1, 7)
    graph = [[rng.randrange(n) for _ in range(rng.choice((0, 0, 1, 1, 2)))] for _ in range(n)]
    assert safe_nodes(graph) == brute(graph), graph
