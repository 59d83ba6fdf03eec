def starting_points(n, edges):
    indegree = [0] * n
    for _, b in edges:
        indegree[b] += 1
    return [v for v in range(n) if indegree[v] == 0]


# --- tests ---
import random
from itertools import combinations

assert starting_points(7, [(5, 0), (5, 3), (1, 3), (3, 2), (2, 6)]) == [1, 4, 5]
assert starting_points(4, [(2, 0), (2, 1), (2, 3), (0, 1)]) == [2]
assert starting_points(1, []) == [0]
assert starting_points(3, []) == [0, 1, 2]               # no edges: every node is a source
assert starting_points(3, [(0, 2), (1, 2), (0, 2)]) == [0, 1]   # a repeated edge changes nothing


def brute(n, edges):
    # smallest set of nodes reaching everything, by trying sets in order of size
    reach = []
    for s in range(n):
        seen, stack = {s}, [s]
        while stack:
            u = stack.pop()
            for a, b in edges:
                if a == u and b not in seen:
                    seen.add(b)
                    stack.append(b)
        reach.append(seen)
    for size in range(1, n + 1):
        for group in combinations(range(n), size):
            if set().union(*(reach[v] for v in group)) == set(range(n)):
                return list(group)


rng = random.Random(412)
for _ in range(300):
    n = rng.randint(1, 7)
    order = rng.sample(range(n), n)                      # edges only go forward in this order
    edges = [(order[i], order[j]) for i in range(n) for j in range(i + 1, n) if rng.random() < 0.3]
    assert starting_points(n, edges) == brute(n, edges), (n, edges)
