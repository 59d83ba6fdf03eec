def gcd(a, b):
    while b:
        a, b = b, a % b
    return a


def gcd_of_extremes(nums):
    return gcd(max(nums), min(nums))


# --- tests ---
import math
import random

cases = [([18, 45, 27, 12, 30], 3), ([14, 9, 35, 28], 1), ([16], 16), ([6, 6, 6], 6),
         ([999999937, 999999937 * 2], 999999937), ([999999929, 999999937], 1)]
for nums, expected in cases:
    assert gcd_of_extremes(nums) == expected, nums

rng = random.Random(1979)
for _ in range(300):
    nums = [rng.randint(1, 200) for _ in range(rng.randint(1, 6))]
    assert gcd_of_extremes(nums) == math.gcd(min(nums), max(nums)), nums

# Consecutive Fibonacci numbers are Euclid's slowest case; they are coprime.
assert gcd_of_extremes([701408733, 433494437, 500000000]) == 1
