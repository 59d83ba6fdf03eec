from functools import reduce
from operator import xor


def xor_of_pair_ands(a, b):
    return reduce(xor, a, 0) & reduce(xor, b, 0)


# --- tests ---
import random


def brute(a, b):
    return reduce(xor, (x & y for x in a for y in b), 0)


assert xor_of_pair_ands([3, 5], [6, 1]) == 6
assert xor_of_pair_ands([12], [4]) == 4
assert xor_of_pair_ands([0], [2 ** 30 - 1]) == 0
assert xor_of_pair_ands([7, 7], [7]) == 0
for _ in range(50):
    a = [random.randrange(64) for _ in range(random.randint(1, 6))]
    b = [random.randrange(64) for _ in range(random.randint(1, 6))]
    assert xor_of_pair_ands(a, b) == brute(a, b)
