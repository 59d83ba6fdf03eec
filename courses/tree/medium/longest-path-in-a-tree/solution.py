from collections import deque


def tree_diameter(n, edges):
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)

    def farthest(start):
        dist = [-1] * n
        dist[start] = 0
        queue = deque([start])
        last = start
        while queue:
            u = queue.popleft()
            last = u
            for v in adj[u]:
                if dist[v] < 0:
                    dist[v] = dist[u] + 1
                    queue.append(v)
        return last, dist[last]

    a, _ = farthest(0)
    _, d = farthest(a)
    return d


# --- tests ---
assert tree_diameter(6, [[0, 1], [1, 2], [1, 3], [3, 4], [4, 5]]) == 4
assert tree_diameter(1, []) == 0
assert tree_diameter(2, [[0, 1]]) == 1
assert tree_diameter(5, [[0, 1], [0, 2], [0, 3], [0, 4]]) == 2
assert tree_diameter(4000, [[i, i + 1] for i in range(3999)]) == 3999
