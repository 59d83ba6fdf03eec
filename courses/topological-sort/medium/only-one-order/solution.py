def only_one_order(n, rules):
    after = [[] for _ in range(n + 1)]
    indegree = [0] * (n + 1)
    for a, b in rules:
        after[a].append(b)
        indegree[b] += 1
    ready = [v for v in range(1, n + 1) if indegree[v] == 0]
    seen = 0
    while ready:
        if len(ready) > 1:
            return False
        u = ready.pop()
        seen += 1
        for v in after[u]:
            indegree[v] -= 1
            if indegree[v] == 0:
                ready.append(v)
    return seen == n


# --- tests ---
assert only_one_order(3, [(1, 2), (1, 3)]) is False
assert only_one_order(3, [(1, 2), (1, 3), (2, 3)]) is True
assert only_one_order(1, []) is True
assert only_one_order(2, []) is False
assert only_one_order(2, [(1, 2), (2, 1)]) is False
