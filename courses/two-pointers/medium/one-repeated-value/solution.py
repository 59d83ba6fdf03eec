def repeated_value(nums):
    slow = fast = 0
    while True:
        slow = nums[slow]
        fast = nums[nums[fast]]
        if slow == fast:
            break
    slow = 0
    while slow != fast:
        slow = nums[slow]
        fast = nums[fast]
    return slow


# --- tests ---
import random
from collections import Counter

cases = [
    ([4, 6, 5, 1, 3, 2, 5], 5),    # the walkers first meet at 2, not at the answer
    ([2, 5, 2, 1, 2, 3], 2),       # three copies, 4 missing
    ([1, 1], 1),
    ([2, 4, 1, 3, 3], 3),
    ([1, 4, 4, 2, 4], 4),
]
for nums, expected in cases:
    before = list(nums)
    assert repeated_value(nums) == expected, nums
    assert nums == before          # read-only

# Cross-check against counting, on lists with one value repeated two or more times.
rng = random.Random(287)
for _ in range(400):
    n = rng.randint(1, 12)
    dup = rng.randint(1, n)
    others = rng.sample([v for v in range(1, n + 1) if v != dup], rng.randint(0, n - 1))
    nums = others + [dup] * (n + 1 - len(others))
    rng.shuffle(nums)
    expected = next(v for v, c in Counter(nums).items() if c > 1)
    assert repeated_value(nums) == expected, nums

big = list(range(1, 50001)) + [31337]
rng.shuffle(big)
assert repeated_value(big) == 31337
