def triples_below(nums, target):
    nums = sorted(nums)
    n = len(nums)
    count = 0
    for i in range(n - 2):
        lo, hi = i + 1, n - 1
        while lo < hi:
            if nums[i] + nums[lo] + nums[hi] < target:
                count += hi - lo
                lo += 1
            else:
                hi -= 1
    return count


# --- tests ---
import random
from itertools import combinations

cases = [
    ([4, -1, 2, 0, 3], 5, 4),
    ([1, 1, 1], 3, 0),          # equal is not below
    ([2, 2, 2, 2], 7, 4),       # duplicates count by position
    ([], 5, 0),
    ([-1000, -1000], 0, 0),     # fewer than three values
    ([4, 0, -3, 1], 3, 3),
]
for nums, target, expected in cases:
    assert triples_below(nums, target) == expected, (nums, target)

rng = random.Random(259)
for _ in range(300):
    nums = [rng.randint(-5, 5) for _ in range(rng.randint(0, 9))]
    target = rng.randint(-8, 8)
    brute = sum(1 for c in combinations(nums, 3) if sum(c) < target)
    assert triples_below(nums, target) == brute, (nums, target)

# Every triple of 600 zeros is below 1: 600·599·598/6 of them, counted in O(n^2).
assert triples_below([0] * 600, 1) == 600 * 599 * 598 // 6
