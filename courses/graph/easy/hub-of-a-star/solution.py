def hub_of_star(edges):
    a, b = edges[0]
    return a if a in edges[1] else b


# --- tests ---
import random

assert hub_of_star([[6, 3], [3, 1], [5, 3], [3, 2], [4, 3]]) == 3
assert hub_of_star([[3, 1], [1, 2]]) == 1
assert hub_of_star([[7, 9], [7, 8], [7, 1]]) == 7     # centre first in both edges
assert hub_of_star([[9, 7], [8, 7], [1, 7]]) == 7     # centre second in both edges

rng = random.Random(1791)
for _ in range(200):
    n = rng.randint(3, 9)
    centre = rng.randint(1, n)
    edges = [[centre, v] if rng.random() < 0.5 else [v, centre] for v in range(1, n + 1) if v != centre]
    rng.shuffle(edges)
    assert hub_of_star(edges) == centre, edges
