def paint_row(cost):
    r = g = b = 0
    for cr, cg, cb in cost:
        r, g, b = cr + min(g, b), cg + min(r, b), cb + min(r, g)
    return min(r, g, b)


# --- tests ---
import random
from itertools import product

assert paint_row([[9, 3, 7], [4, 8, 2], [6, 1, 5], [3, 9, 9]]) == 9
assert paint_row([[1, 2, 9], [1, 9, 9]]) == 3
assert paint_row([]) == 0
assert paint_row([[12, 5, 8]]) == 5
assert paint_row([[4, 4, 4]] * 5) == 20


def brute(cost):
    best = 0 if not cost else None
    for colours in product(range(3), repeat=len(cost)):
        if all(a != b for a, b in zip(colours, colours[1:])):
            total = sum(cost[i][c] for i, c in enumerate(colours))
            best = total if best is None else min(best, total)
    return best


rng = random.Random(175)
for _ in range(300):
    cost = [[rng.randint(1, 20) for _ in range(3)] for _ in range(rng.randint(0, 7))]
    assert paint_row(cost) == brute(cost), cost
