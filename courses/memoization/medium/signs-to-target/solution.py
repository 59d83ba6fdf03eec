from functools import lru_cache


def signs_to_target(nums, target):
    n = len(nums)

    @lru_cache(maxsize=None)
    def ways(i, total):
        if i == n:
            return 1 if total == target else 0
        return ways(i + 1, total + nums[i]) + ways(i + 1, total - nums[i])

    return ways(0, 0)


# --- tests ---
import random
from itertools import product

assert signs_to_target([2, 1, 3, 2], 2) == 3
assert signs_to_target([4, 0, 4], 0) == 4
assert signs_to_target([0, 0], 0) == 4
assert signs_to_target([3, 5], 1) == 0
assert signs_to_target([7], -7) == 1
assert signs_to_target([60] * 24, 0) == 2704156           # C(24, 12), fast with the cache


def brute(nums, target):
    return sum(1 for signs in product((1, -1), repeat=len(nums))
               if sum(s * v for s, v in zip(signs, nums)) == target)


rng = random.Random(790)
for _ in range(300):
    nums = [rng.randint(0, 5) for _ in range(rng.randint(1, 9))]
    target = rng.randint(-10, 10)
    assert signs_to_target(nums, target) == brute(nums, target), (nums, target)
