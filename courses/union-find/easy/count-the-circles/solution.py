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
import random

assert count_circles([[1, 0, 0, 1], [0, 1, 1, 0], [0, 1, 1, 0], [1, 0, 0, 1]]) == 2
assert count_circles([[1, 1, 0, 0, 0], [1, 1, 1, 0, 0], [0, 1, 1, 0, 0], [0, 0, 0, 1, 0], [0, 0, 0, 0, 1]]) == 3
for friends, circles in [
    ([[1]], 1),
    ([[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]], 4),
    ([[1, 1, 1], [1, 1, 1], [1, 1, 1]], 1),     # a triangle: three pairs, one circle
]:
    assert count_circles(friends) == circles, friends


def circles_by_search(friends):
    n, seen, count = len(friends), set(), 0
    for s in range(n):
        if s in seen:
            continue
        count += 1
        stack = [s]
        seen.add(s)
        while stack:
            u = stack.pop()
            for v in range(n):
                if friends[u][v] and v not in seen:
                    seen.add(v)
                    stack.append(v)
    return count


rng = random.Random(547)
for _ in range(300):
    n = rng.randint(1, 7)
    f = [[1 if i == j else 0 for j in range(n)] for i in range(n)]
    for i in range(n):
        for j in range(i + 1, n):
            if rng.random() < 0.25:
                f[i][j] = f[j][i] = 1
    assert count_circles(f) == circles_by_search(f), f
