def fewest_terms(n, pairs):
    after = [[] for _ in range(n + 1)]
    indeg = [0] * (n + 1)
    for a, b in pairs:
        after[a].append(b)
        indeg[b] += 1
    level = [c for c in range(1, n + 1) if indeg[c] == 0]
    terms = done = 0
    while level:
        terms += 1
        done += len(level)
        nxt = []
        for c in level:
            for d in after[c]:
                indeg[d] -= 1
                if indeg[d] == 0:
                    nxt.append(d)
        level = nxt
    return terms if done == n else -1


# --- tests ---
import random
from itertools import product

assert fewest_terms(6, [[1, 2], [1, 3], [3, 4], [2, 5], [4, 5]]) == 4
assert fewest_terms(4, [[1, 2], [2, 3], [3, 2]]) == -1
assert fewest_terms(1, []) == 1
assert fewest_terms(5, []) == 1
assert fewest_terms(4, [[1, 2], [2, 3], [3, 4], [1, 4]]) == 4


def brute(n, pairs):
    # try every assignment of a term 1..n to each course; keep the best that respects the pairs
    best = -1
    for terms in product(range(1, n + 1), repeat=n):
        if all(terms[a - 1] < terms[b - 1] for a, b in pairs):
            used = max(terms)
            best = used if best == -1 else min(best, used)
    return best


rng = random.Random(456)
for _ in range(150):
    n = rng.randint(1, 5)
    pairs = {(rng.randint(1, n), rng.randint(1, n)) for _ in range(rng.randint(0, 5))}
    pairs = [[a, b] for a, b in pairs if a != b]
    assert fewest_terms(n, pairs) == brute(n, pairs), (n, pairs)
