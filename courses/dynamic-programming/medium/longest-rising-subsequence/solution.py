from bisect import bisect_left


def longest_rising(nums):
    tails = []
    for x in nums:
        i = bisect_left(tails, x)
        if i == len(tails):
            tails.append(x)
        else:
            tails[i] = x
    return len(tails)


# --- tests ---
import random
from itertools import combinations

assert longest_rising([6, 2, 8, 3, 3, 9, 4, 5]) == 4
assert longest_rising([9, 9, 4, 4, 2]) == 1
assert longest_rising([-4]) == 1
assert longest_rising([1, 1, 2, 2, 3, 3]) == 3
assert longest_rising([10 ** 9, -10 ** 9, 0]) == 2
assert longest_rising(list(range(30000))) == 30000


def brute(nums):
    for size in range(len(nums), 0, -1):
        if any(all(a < b for a, b in zip(c, c[1:])) for c in combinations(nums, size)):
            return size
    return 0


rng = random.Random(108)
for _ in range(300):
    nums = [rng.randint(-5, 5) for _ in range(rng.randint(1, 9))]
    assert longest_rising(nums) == brute(nums), nums
