def news_time(n, head, manager, delay):
    children = [[] for _ in range(n)]
    for i, m in enumerate(manager):
        if m != -1:
            children[m].append(i)
    time = [0] * n
    order = [head]
    for u in order:
        for v in children[u]:
            time[v] = time[u] + delay[u]
            order.append(v)
    return max(time)


# --- tests ---
assert news_time(6, 2, [2, 2, -1, 2, 2, 2], [0, 0, 1, 0, 0, 0]) == 1
assert news_time(7, 6, [1, 2, 3, 4, 5, 6, -1], [0, 6, 5, 4, 3, 2, 1]) == 21
assert news_time(1, 0, [-1], [0]) == 0
n = 100000
assert news_time(n, n - 1, list(range(1, n)) + [-1], [1] * n) == n - 1
