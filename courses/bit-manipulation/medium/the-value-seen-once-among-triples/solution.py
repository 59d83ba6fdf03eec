def seen_once(nums):
    result = 0
    for bit in range(32):
        count = sum(((x & 0xFFFFFFFF) >> bit) & 1 for x in nums)
        if count % 3:
            result |= 1 << bit
    if result >= 1 << 31:
        result -= 1 << 32
    return result


# --- tests ---
import random
from collections import Counter

assert seen_once([9, -7, 9, 2, 2, 9, 2]) == -7
assert seen_once([6, -1, 6, 6]) == -1
assert seen_once([4, 11, 4, 30, 11, 4, 11]) == 30
assert seen_once([7]) == 7
assert seen_once([-2 ** 31, 5, 5, 5]) == -2 ** 31
assert seen_once([2 ** 31 - 1, -1, -1, -1]) == 2 ** 31 - 1

rng = random.Random(9412)
for _ in range(200):
    values = rng.sample(range(-2 ** 31, 2 ** 31), rng.randint(1, 6))
    nums = [values[0]] + values[1:] * 3
    rng.shuffle(nums)
    assert seen_once(nums) == next(v for v, c in Counter(nums).items() if c == 1), nums
