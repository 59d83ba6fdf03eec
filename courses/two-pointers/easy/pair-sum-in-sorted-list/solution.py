def pair_sum(nums, target):
    lo, hi = 0, len(nums) - 1
    while lo < hi:
        s = nums[lo] + nums[hi]
        if s == target:
            return (lo, hi)
        if s < target:
            lo += 1
        else:
            hi -= 1
    return None


# --- tests ---
import random

cases = [
    ([1, 3, 4, 6, 9], 10, (0, 4)),
    ([2, 2, 5], 9, None),
    ([1, 2, 2, 3, 3], 5, (1, 4)),      # the tie rule: smallest i, then largest j
    ([], 1, None),
    ([5], 10, None),                   # no pairing of an element with itself
    ([-3, -1, 0, 2, 4], 1, (0, 4)),
    ([1, 1, 1, 1], 2, (0, 3)),
    ([-10 ** 9, 10 ** 9], 0, (0, 1)),
]
for nums, target, expected in cases:
    assert pair_sum(nums, target) == expected, (nums, target)


# Cross-check with the rule of the statement applied to every pair.
def brute(nums, target):
    for i in range(len(nums)):
        for j in range(len(nums) - 1, i, -1):
            if nums[i] + nums[j] == target:
                return (i, j)
    return None


rng = random.Random(167)
for _ in range(400):
    nums = sorted(rng.randint(-6, 6) for _ in range(rng.randint(0, 9)))
    target = rng.randint(-10, 10)
    assert pair_sum(nums, target) == brute(nums, target), (nums, target)

# A long list where only the two middle values fit: the pointers meet in O(n) steps.
middle = [0] * 29999 + [5, 7] + [20] * 29999
assert pair_sum(middle, 12) == (29999, 30000)
