def squares_in_order(nums):
    out = [0] * len(nums)
    lo, hi = 0, len(nums) - 1
    for k in range(len(nums) - 1, -1, -1):
        if abs(nums[lo]) > abs(nums[hi]):
            out[k] = nums[lo] * nums[lo]
            lo += 1
        else:
            out[k] = nums[hi] * nums[hi]
            hi -= 1
    return out


# --- tests ---
import random

cases = [
    ([-6, -2, 1, 4, 5], [1, 4, 16, 25, 36]),
    ([-9, -4, -4], [16, 16, 81]),
    ([], []),
    ([-3], [9]),
    ([-2, 2], [4, 4]),
    ([0, 3, 7], [0, 9, 49]),
]
for nums, expected in cases:
    assert squares_in_order(nums) == expected, nums

rng = random.Random(977)
for _ in range(300):
    nums = sorted(rng.randint(-20, 20) for _ in range(rng.randint(0, 12)))
    assert squares_in_order(nums) == sorted(v * v for v in nums), nums

wide = list(range(-10000, 10000))
assert squares_in_order(wide) == sorted(v * v for v in wide)
