from collections import deque


def fewest_hops(n, edges, src, dst):
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    dist = [-1] * n
    dist[src] = 0
    queue = deque([src])
    while queue:
        u = queue.popleft()
        for v in adj[u]:
            if dist[v] < 0:
                dist[v] = dist[u] + 1
                queue.append(v)
    return dist[dst]


# --- tests ---
assert fewest_hops(5, [(0, 1), (1, 2), (0, 3), (3, 4), (4, 2)], 0, 2) == 2
assert fewest_hops(1, [], 0, 0) == 0
assert fewest_hops(3, [(0, 1)], 0, 2) == -1
assert fewest_hops(4, [(0, 1), (0, 1), (1, 2), (2, 3), (0, 3)], 0, 3) == 1
