def unpaired(nums):
    acc = 0
    for x in nums:
        acc ^= x
    return acc


# --- tests ---
import random
from collections import Counter

assert unpaired([8, -5, 3, 8, 3]) == -5
assert unpaired([0, 14, 14]) == 0
assert unpaired([5, -4, 5, -4, 12]) == 12
assert unpaired([-3]) == -3
assert unpaired([-1, 5, -1]) == 5
assert unpaired([10 ** 9, -10 ** 9, 10 ** 9]) == -10 ** 9

rng = random.Random(4180)
for _ in range(200):
    values = rng.sample(range(-50, 50), rng.randint(1, 8))
    nums = values + values[1:]
    rng.shuffle(nums)
    assert unpaired(nums) == next(v for v, c in Counter(nums).items() if c == 1), nums
