def balance_point(nums):
    total = sum(nums)
    left = 0
    for i, x in enumerate(nums):
        if 2 * left + x == total:
            return i
        left += x
    return -1


# --- tests ---
import random

cases = [([6, -3, 2, 5, 7, 1, 12, -3], 4), ([4, -1, 7, 2, 5, 5], 3), ([0, 6, -6], 0), ([4, 4], -1), ([], -1), ([0], 0),
         ([1, -1, 0, 1, -1], 2), ([-1, -1, 0, 1, 1, 0], 5)]
for nums, expected in cases:
    assert balance_point(nums) == expected, nums

rng = random.Random(724)
for _ in range(300):
    nums = [rng.randint(-3, 3) for _ in range(rng.randint(0, 9))]
    brute = next((i for i in range(len(nums)) if sum(nums[:i]) == sum(nums[i + 1:])), -1)
    assert balance_point(nums) == brute, nums

# Long input: the middle position of 10,000 ones, a 5, and 10,000 ones.
assert balance_point([1] * 10000 + [5] + [1] * 10000) == 10000
