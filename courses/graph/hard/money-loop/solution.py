import math


def money_loop(n, rates):
    edges = [(a, b, -math.log(r)) for a, b, r in rates]
    dist = [0.0] * n
    for _ in range(n - 1):
        changed = False
        for a, b, w in edges:
            if dist[a] + w < dist[b] - 1e-12:
                dist[b] = dist[a] + w
                changed = True
        if not changed:
            return False
    return any(dist[a] + w < dist[b] - 1e-12 for a, b, w in edges)


# --- tests ---
import random
from fractions import Fraction
from itertools import permutations

assert money_loop(3, [[0, 1, 2.0], [1, 2, 3.0], [2, 0, 0.2]]) is True
assert money_loop(2, [[0, 1, 0.5], [1, 0, 1.9]]) is False
assert money_loop(2, [[0, 1, 0.8], [1, 0, 1.25]]) is False
for n, rates, expected in [
    (1, [], False),
    (1, [[0, 0, 1.01]], True),                          # a self-exchange that gains
    (4, [[0, 1, 1.0], [2, 3, 2.0], [3, 2, 0.6]], True), # the loop does not touch currency 0
    (3, [[0, 1, 5.0], [1, 2, 5.0]], False),             # big rates but no cycle
    (3, [[0, 1, 0.1], [0, 1, 2.5], [1, 0, 0.5]], True), # the better of two parallel rates
]:
    assert money_loop(n, rates) is expected, (n, rates)


def loop_by_cycles(n, rates):
    # exact products over every simple cycle, using the best rate for each ordered pair
    best = {}
    for a, b, r in rates:
        best[(a, b)] = max(best.get((a, b), 0), Fraction(str(r)))
    for size in range(1, n + 1):
        for cycle in permutations(range(n), size):
            if cycle[0] != min(cycle):
                continue
            product = Fraction(1)
            for a, b in zip(cycle, cycle[1:] + cycle[:1]):
                if (a, b) not in best:
                    break
                product *= best[(a, b)]
            else:
                if product > 1:
                    return True
    return False


choices = [0.25, 0.4, 0.5, 0.8, 1.0, 1.25, 2.0, 2.5, 4.0]   # break-even products are common
rng = random.Random(4917)
for _ in range(300):
    n = rng.randint(1, 4)
    rates = [[rng.randrange(n), rng.randrange(n), rng.choice(choices)] for _ in range(rng.randint(0, 6))]
    assert money_loop(n, rates) is loop_by_cycles(n, rates), (n, rates)
