def majority(nums):
    candidate, count = None, 0
    for x in nums:
        if count == 0:
            candidate = x
        count += 1 if x == candidate else -1
    return candidate


# --- tests ---
import random
from collections import Counter

assert majority([7, 1, 7, 7, 4]) == 7
assert majority([5, 8, 8, 5, 8, 8, 5]) == 8
for nums, value in [([9], 9), ([1, 5, 5, 1, 5], 5), ([-3, -3, 2], -3), ([4, 4, 4, 4], 4)]:
    assert majority(nums) == value, nums

rng = random.Random(169)
for _ in range(300):
    n = rng.randint(1, 9)
    winner = rng.randint(-3, 3)
    nums = [winner] * (n // 2 + 1) + [rng.randint(-3, 3) for _ in range(n - n // 2 - 1)]
    rng.shuffle(nums)
    assert majority(nums) == Counter(nums).most_common(1)[0][0], nums
