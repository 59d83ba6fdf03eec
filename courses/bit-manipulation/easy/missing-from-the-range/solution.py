def missing_from_range(nums):
    acc = len(nums)
    for i, v in enumerate(nums):
        acc ^= i ^ v
    return acc


# --- tests ---
import random

assert missing_from_range([5, 2, 0, 1, 3]) == 4
assert missing_from_range([1, 2]) == 0
assert missing_from_range([2, 0, 3, 1]) == 4
assert missing_from_range([0, 1, 2]) == 3
assert missing_from_range([0]) == 1
assert missing_from_range([1]) == 0
assert missing_from_range(list(range(50000))) == 50000

rng = random.Random(6017)
for _ in range(200):
    n = rng.randint(1, 30)
    gone = rng.randint(0, n)
    nums = [v for v in range(n + 1) if v != gone]
    rng.shuffle(nums)
    assert missing_from_range(nums) == gone, nums
