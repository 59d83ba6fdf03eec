from itertools import accumulate


def range_sums(nums, queries):
    prefix = [0] + list(accumulate(nums))
    return [prefix[j + 1] - prefix[i] for i, j in queries]


# --- tests ---
import random

assert range_sums([4, -1, 6, 2, -8, 3], [(1, 3), (0, 5), (4, 4), (0, 0)]) == [7, 6, -8, 4]
assert range_sums([7], [(0, 0)]) == [7]
assert range_sums([1, 2, 3], []) == []

rng = random.Random(303)
for _ in range(100):
    nums = [rng.randint(-9, 9) for _ in range(rng.randint(1, 10))]
    queries = [(a, b) for a in range(len(nums)) for b in range(a, len(nums))]
    assert range_sums(nums, queries) == [sum(nums[a:b + 1]) for a, b in queries], nums
