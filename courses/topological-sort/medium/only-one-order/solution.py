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
import random
from itertools import permutations

assert only_one_order(4, [(2, 4), (4, 1), (2, 3)]) is False
assert only_one_order(4, [(3, 1), (1, 4), (4, 2), (3, 4)]) is True
assert only_one_order(1, []) is True
assert only_one_order(2, []) is False
assert only_one_order(3, [(1, 2), (2, 3), (3, 2)]) is False      # a cycle: no arrangement at all
assert only_one_order(3, [(1, 2), (1, 2), (2, 3)]) is True       # a repeated rule changes nothing


def brute(n, rules):
    count = 0
    for p in permutations(range(1, n + 1)):
        pos = {v: i for i, v in enumerate(p)}
        if all(pos[a] < pos[b] for a, b in rules):
            count += 1
    return count == 1


rng = random.Random(478)
for _ in range(400):
    n = rng.randint(1, 6)
    rules = [(rng.randint(1, n), rng.randint(1, n)) for _ in range(rng.randint(0, 7))]
    rules = [(a, b) for a, b in rules if a != b]
    assert only_one_order(n, rules) is brute(n, rules), (n, rules)
