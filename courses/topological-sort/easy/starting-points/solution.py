def starting_points(n, edges):
    indegree = [0] * n
    for _, b in edges:
        indegree[b] += 1
    return [v for v in range(n) if indegree[v] == 0]


# --- tests ---
assert starting_points(6, [(0, 1), (0, 2), (2, 5), (3, 4), (4, 2)]) == [0, 3]
assert starting_points(2, []) == [0, 1]
assert starting_points(3, [(0, 1), (1, 2), (0, 2)]) == [0]
assert starting_points(4, [(1, 0), (2, 0), (3, 0)]) == [1, 2, 3]
