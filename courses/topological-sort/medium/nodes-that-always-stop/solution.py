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
assert safe_nodes([[1, 2], [2, 3], [5], [0], [5], [], []]) == [2, 4, 5, 6]
assert safe_nodes([[1, 2, 3, 4], [1, 2], [3, 4], [0, 4], []]) == [4]
assert safe_nodes([[]]) == [0]
assert safe_nodes([[0]]) == []
assert safe_nodes([[1], [2], []]) == [0, 1, 2]
