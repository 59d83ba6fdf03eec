import heapq


def course_plan(n, pairs):
    after = [[] for _ in range(n)]
    indeg = [0] * n
    for a, b in pairs:
        after[b].append(a)
        indeg[a] += 1
    ready = [c for c in range(n) if indeg[c] == 0]
    heapq.heapify(ready)
    order = []
    while ready:
        c = heapq.heappop(ready)
        order.append(c)
        for d in after[c]:
            indeg[d] -= 1
            if indeg[d] == 0:
                heapq.heappush(ready, d)
    return order if len(order) == n else []


# --- tests ---
import random
from itertools import permutations

assert course_plan(5, [[2, 4], [0, 4], [0, 3], [1, 0]]) == [3, 4, 0, 1, 2]
assert course_plan(3, [[0, 1], [1, 2], [2, 1]]) == []
assert course_plan(1, []) == [0]
assert course_plan(3, []) == [0, 1, 2]
assert course_plan(3, [[0, 2], [1, 2]]) == [2, 0, 1]


def brute(n, pairs):
    # among all orders that respect every pair, the one that is smallest read left to right
    for order in permutations(range(n)):              # permutations come in increasing order
        pos = {c: i for i, c in enumerate(order)}
        if all(pos[b] < pos[a] for a, b in pairs):
            return list(order)
    return []


rng = random.Random(434)
for _ in range(300):
    n = rng.randint(1, 6)
    pairs = {(rng.randrange(n), rng.randrange(n)) for _ in range(rng.randint(0, 7))}
    pairs = [[a, b] for a, b in pairs if a != b]
    assert course_plan(n, pairs) == brute(n, pairs), (n, pairs)
