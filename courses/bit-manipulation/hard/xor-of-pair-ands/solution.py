from functools import reduce
from operator import xor


def xor_of_pair_ands(a, b):
    return reduce(xor, a, 0) & reduce(xor, b, 0)


# --- tests ---
import random


def brute(a, b):
    return reduce(xor, (x & y for x in a for y in b), 0)


assert xor_of_pair_ands([3, 5], [6, 1]) == 6
assert xor_of_pair_ands([9, 14], [7]) == 7
assert xor_of_pair_ands([0], [2 ** 31 - 1]) == 0
assert xor_of_pair_ands([7, 7], [7]) == 0
rng = random.Random(6266)
for _ in range(300):
    a = [rng.randrange(64) for _ in range(rng.randint(1, 6))]
    b = [rng.randrange(64) for _ in range(rng.randint(1, 6))]
    assert xor_of_pair_ands(a, b) == brute(a, b), (a, b)
