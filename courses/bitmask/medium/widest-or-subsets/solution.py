def widest_or_subsets(nums):
    target = 0
    for x in nums:
        target |= x
    n = len(nums)
    or_of = [0] * (1 << n)
    count = 0
    for mask in range(1, 1 << n):
        low = mask & -mask
        or_of[mask] = or_of[mask ^ low] | nums[low.bit_length() - 1]
        if or_of[mask] == target:
            count += 1
    return count


# --- tests ---
import itertools
import random
from functools import reduce

assert widest_or_subsets([4, 1, 5]) == 5
assert widest_or_subsets([6, 6]) == 3
assert widest_or_subsets([1, 2, 4, 7]) == 9
assert widest_or_subsets([8]) == 1
assert widest_or_subsets([5, 5, 5]) == 7

rng = random.Random(55)
for _ in range(200):
    nums = [rng.randint(1, 9) for _ in range(rng.randint(1, 7))]
    ors = [reduce(lambda a, b: a | b, c) for k in range(1, len(nums) + 1)
           for c in itertools.combinations(nums, k)]
    assert widest_or_subsets(nums) == ors.count(max(ors)), nums
