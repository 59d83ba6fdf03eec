def distance_sums(n, edges):
    adj = [[] for _ in range(n)]
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    parent = [-1] * n
    depth = [0] * n
    order = [0]
    seen = [False] * n
    seen[0] = True
    for u in order:
        for v in adj[u]:
            if not seen[v]:
                seen[v] = True
                parent[v] = u
                depth[v] = depth[u] + 1
                order.append(v)
    size = [1] * n
    for u in reversed(order[1:]):
        size[parent[u]] += size[u]
    answer = [0] * n
    answer[0] = sum(depth)
    for u in order[1:]:
        answer[u] = answer[parent[u]] - size[u] + (n - size[u])
    return answer


# --- tests ---
assert distance_sums(6, [[0, 1], [0, 2], [2, 3], [2, 4], [2, 5]]) == [8, 12, 6, 10, 10, 10]
assert distance_sums(1, []) == [0]
assert distance_sums(2, [[1, 0]]) == [1, 1]
assert distance_sums(4, [[0, 1], [1, 2], [2, 3]]) == [6, 4, 4, 6]
assert distance_sums(30000, [[i, i + 1] for i in range(29999)])[0] == 29999 * 30000 // 2
