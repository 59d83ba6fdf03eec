def area_of_two(a, b):
    ax1, ay1, ax2, ay2 = a
    bx1, by1, bx2, by2 = b
    w = max(0, min(ax2, bx2) - max(ax1, bx1))
    h = max(0, min(ay2, by2) - max(ay1, by1))
    return (ax2 - ax1) * (ay2 - ay1) + (bx2 - bx1) * (by2 - by1) - w * h


# --- tests ---
import random

assert area_of_two((-4, -1, 2, 5), (0, 3, 6, 7)) == 56
assert area_of_two((0, 0, 3, 3), (3, 1, 5, 2)) == 11
assert area_of_two((0, 0, 6, 6), (1, 2, 3, 4)) == 36
assert area_of_two((0, 0, 1, 1), (5, 5, 6, 6)) == 2
assert area_of_two((-10 ** 5, -10 ** 5, 10 ** 5, 10 ** 5), (-10 ** 5, -10 ** 5, 10 ** 5, 10 ** 5)) == 4 * 10 ** 10


def cells(r):
    return {(x, y) for x in range(r[0], r[2]) for y in range(r[1], r[3])}


rng = random.Random(101)
for _ in range(300):
    a, b = [(x, y, x + rng.randint(1, 5), y + rng.randint(1, 5))
            for x, y in ((rng.randint(-5, 5), rng.randint(-5, 5)) for _ in range(2))]
    assert area_of_two(a, b) == len(cells(a) | cells(b)), (a, b)
