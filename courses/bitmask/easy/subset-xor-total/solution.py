def subset_xor_total(nums):
    n = len(nums)
    xor_of = [0] * (1 << n)
    for mask in range(1, 1 << n):
        low = mask & -mask
        xor_of[mask] = xor_of[mask ^ low] ^ nums[low.bit_length() - 1]
    return sum(xor_of)


# --- tests ---
import random
from functools import reduce
from itertools import combinations


def by_definition(nums):
    return sum(reduce(lambda a, b: a ^ b, chosen, 0)
               for size in range(len(nums) + 1)
               for chosen in combinations(nums, size))


assert subset_xor_total([6, 9]) == 30
assert subset_xor_total([2, 7, 7]) == 28
assert subset_xor_total([4, 4]) == 8
assert subset_xor_total([]) == 0
assert subset_xor_total([0, 0, 0]) == 0
assert subset_xor_total([1000] * 16) == 1000 * 2 ** 15

rng = random.Random(1863)
for _ in range(300):
    nums = [rng.randint(0, 20) for _ in range(rng.randint(0, 8))]
    assert subset_xor_total(nums) == by_definition(nums), nums
    # every bit present in some value is set in exactly half of the subset XORs
    if nums:
        assert subset_xor_total(nums) == reduce(lambda a, b: a | b, nums) << (len(nums) - 1)
