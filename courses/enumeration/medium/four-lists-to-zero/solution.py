from collections import Counter


def four_lists_to_zero(a, b, c, d):
    count = Counter(x + y for x in a for y in b)
    return sum(count.get(-(x + y), 0) for x in c for y in d)


# --- tests ---
import itertools
import random

assert four_lists_to_zero([3, -1], [2, -4], [0, 5], [-5, 1]) == 2
assert four_lists_to_zero([7, -3, 2], [-4, 1, 0], [3, -7, -2], [0, 4, -1]) == 13
assert four_lists_to_zero([1], [1], [1], [1]) == 0
assert four_lists_to_zero([0, 0], [0, 0], [0, 0], [0, 0]) == 16


def brute(a, b, c, d):
    return sum(1 for w, x, y, z in itertools.product(a, b, c, d) if w + x + y + z == 0)


rng = random.Random(3906)
for _ in range(200):
    n = rng.randint(1, 5)
    lists = [[rng.randint(-3, 3) for _ in range(n)] for _ in range(4)]
    assert four_lists_to_zero(*lists) == brute(*lists), lists
