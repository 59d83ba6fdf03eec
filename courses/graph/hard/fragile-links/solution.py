def fragile_links(n, links):
    adj = [[] for _ in range(n)]
    for a, b in links:
        adj[a].append(b)
        adj[b].append(a)
    disc = [-1] * n
    low = [0] * n
    bridges = []
    timer = 0
    for root in range(n):
        if disc[root] != -1:
            continue
        disc[root] = low[root] = timer
        timer += 1
        stack = [(root, -1, iter(adj[root]))]
        while stack:
            u, parent, it = stack[-1]
            advanced = False
            for v in it:
                if v == parent:
                    continue
                if disc[v] == -1:
                    disc[v] = low[v] = timer
                    timer += 1
                    stack.append((v, u, iter(adj[v])))
                    advanced = True
                    break
                low[u] = min(low[u], disc[v])
            if not advanced:
                stack.pop()
                if parent != -1:
                    low[parent] = min(low[parent], low[u])
                    if low[u] > disc[parent]:
                        bridges.append(sorted([parent, u]))
    return sorted(bridges)


# --- tests ---
assert fragile_links(4, [[0, 1], [1, 2], [2, 0], [1, 3]]) == [[1, 3]]
assert fragile_links(2, [[0, 1]]) == [[0, 1]]
assert fragile_links(3, [[0, 1], [1, 2], [2, 0]]) == []
assert fragile_links(6, [[0, 1], [1, 2], [2, 0], [2, 3], [3, 4], [4, 5], [5, 3]]) == [[2, 3]]
path = [[i, i + 1] for i in range(5000)]
assert fragile_links(5001, path) == path
