def largest_stretch_product(nums):
    high = low = best = nums[0]         # largest and smallest product ending here
    for x in nums[1:]:
        if x < 0:
            high, low = low, high       # a negative factor turns the smallest into the largest
        high = max(x, high * x)
        low = min(x, low * x)
        best = max(best, high)
    return best


# --- tests ---
import math
import random

assert largest_stretch_product([5, -2, 3, -4, 0, 7]) == 120
assert largest_stretch_product([-8, 0, -6, 0, -1]) == 0
assert largest_stretch_product([-2, 5, -1, -3]) == 15
assert largest_stretch_product([-6]) == -6
assert largest_stretch_product([-2, -3]) == 6
assert largest_stretch_product([0, 0]) == 0
assert largest_stretch_product([3, -1, 4]) == 4

rng = random.Random(28)
for _ in range(400):
    nums = [rng.randint(-4, 4) for _ in range(rng.randint(1, 9))]
    expected = max(math.prod(nums[i:j]) for i in range(len(nums)) for j in range(i + 1, len(nums) + 1))
    assert largest_stretch_product(nums) == expected, nums
