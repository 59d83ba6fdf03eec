def lowest_after_rotation(nums):
    lo, hi = 0, len(nums) - 1
    while lo < hi:
        mid = (lo + hi) // 2
        if nums[mid] > nums[hi]:
            lo = mid + 1
        else:
            hi = mid
    return nums[lo]


# --- tests ---
import random

assert lowest_after_rotation([18, 21, 25, 3, 9, 14]) == 3
assert lowest_after_rotation([2, 8, 13]) == 2
assert lowest_after_rotation([1]) == 1
assert lowest_after_rotation([2, 1]) == 1

rng = random.Random(153)
for _ in range(300):
    base = sorted(rng.sample(range(-20, 20), rng.randint(1, 9)))
    k = rng.randrange(len(base))
    assert lowest_after_rotation(base[k:] + base[:k]) == base[0], base[k:] + base[:k]
