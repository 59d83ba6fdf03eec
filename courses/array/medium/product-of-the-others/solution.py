def product_of_others(nums):
    n = len(nums)
    out = [1] * n
    left = 1
    for i in range(n):
        out[i] = left
        left *= nums[i]
    right = 1
    for i in range(n - 1, -1, -1):
        out[i] *= right
        right *= nums[i]
    return out


# --- tests ---
import math
import random

assert product_of_others([3, -2, 5, 1]) == [-10, 15, -6, -30]
assert product_of_others([6, 0, 4]) == [0, 24, 0]
assert product_of_others([0, 7, 0, 2]) == [0, 0, 0, 0]
assert product_of_others([-1, 2]) == [2, -1]
assert product_of_others([1, -1, 1, -1]) == [1, -1, 1, -1]

rng = random.Random(25)
for _ in range(300):
    nums = [rng.randint(-3, 3) for _ in range(rng.randint(2, 8))]
    expected = [math.prod(nums[:i] + nums[i + 1:]) for i in range(len(nums))]
    assert product_of_others(nums) == expected, nums
