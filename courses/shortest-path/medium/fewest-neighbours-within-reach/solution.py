def fewest_within_reach(n, roads, d):
    inf = float("inf")
    dist = [[inf] * n for _ in range(n)]
    for i in range(n):
        dist[i][i] = 0
    for a, b, w in roads:
        if w < dist[a][b]:
            dist[a][b] = dist[b][a] = w
    for k in range(n):
        dk = dist[k]
        for i in range(n):
            dik = dist[i][k]
            if dik == inf:
                continue
            di = dist[i]
            for j in range(n):
                if dik + dk[j] < di[j]:
                    di[j] = dik + dk[j]
    best_city, best_count = -1, inf
    for i in range(n):
        count = sum(1 for j in range(n) if j != i and dist[i][j] <= d)
        if count <= best_count:
            best_city, best_count = i, count
    return best_city


# --- tests ---
assert fewest_within_reach(4, [[0, 1, 3], [1, 2, 1], [1, 3, 4], [2, 3, 1]], 4) == 3
assert fewest_within_reach(5, [[0, 1, 2], [0, 4, 8], [1, 2, 3], [1, 4, 2], [2, 3, 1], [3, 4, 1]], 2) == 0
assert fewest_within_reach(2, [], 5) == 1
assert fewest_within_reach(3, [[0, 1, 1], [1, 2, 1]], 1) == 2
