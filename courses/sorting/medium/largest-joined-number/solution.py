from functools import cmp_to_key


def largest_joined(nums):
    parts = [str(x) for x in nums]

    def order(a, b):
        if a + b > b + a:
            return -1
        if a + b < b + a:
            return 1
        return 0

    parts.sort(key=cmp_to_key(order))
    joined = "".join(parts)
    return "0" if joined[0] == "0" else joined


# --- tests ---
import itertools
import random

assert largest_joined([7, 76, 8]) == "8776"
assert largest_joined([0, 0, 0]) == "0"
assert largest_joined([12, 121, 9]) == "912121"
assert largest_joined([1]) == "1"
assert largest_joined([0, 5]) == "50"

rng = random.Random(63)
for _ in range(200):
    nums = [rng.choice((0, 1, 3, 9, 10, 30, 34, 98, 121, 12, 5)) for _ in range(rng.randint(1, 5))]
    best = max(int("".join(map(str, p))) for p in itertools.permutations(nums))
    assert largest_joined(nums) == str(best), nums
