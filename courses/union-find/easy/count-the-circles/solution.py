def count_circles(friends):
    n = len(friends)
    parent = list(range(n))
    rank = [0] * n

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    groups = n
    for i in range(n):
        for j in range(i + 1, n):
            if friends[i][j]:
                a, b = find(i), find(j)
                if a == b:
                    continue
                if rank[a] < rank[b]:
                    a, b = b, a
                parent[b] = a
                if rank[a] == rank[b]:
                    rank[a] += 1
                groups -= 1
    return groups


# --- tests ---
assert count_circles([[1, 1, 0], [1, 1, 0], [0, 0, 1]]) == 2
assert count_circles([[1, 0, 0], [0, 1, 0], [0, 0, 1]]) == 3
assert count_circles([[1]]) == 1
assert count_circles([[1, 0, 1], [0, 1, 1], [1, 1, 1]]) == 1
