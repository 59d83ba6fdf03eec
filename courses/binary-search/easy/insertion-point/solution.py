def insertion_point(nums, x):
    lo, hi = 0, len(nums)
    while lo < hi:
        mid = (lo + hi) // 2
        if nums[mid] >= x:
            hi = mid
        else:
            lo = mid + 1
    return lo


# --- tests ---
import random
from bisect import bisect_left

assert insertion_point([-4, 0, 7, 7, 12], 7) == 2
assert insertion_point([2, 5, 9], 6) == 2
assert insertion_point([2, 5, 9], 10) == 3
for nums, x, index in [([], 4, 0), ([1, 2], -9, 0), ([3, 3, 3], 3, 0), ([3, 3, 3], 4, 3)]:
    assert insertion_point(nums, x) == index, (nums, x)

rng = random.Random(35)
for _ in range(300):
    nums = sorted(rng.randint(-5, 5) for _ in range(rng.randint(0, 8)))
    x = rng.randint(-6, 6)
    assert insertion_point(nums, x) == bisect_left(nums, x), (nums, x)
