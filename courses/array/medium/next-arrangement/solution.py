def next_arrangement(nums):
    i = len(nums) - 2
    while i >= 0 and nums[i] >= nums[i + 1]:
        i -= 1
    if i >= 0:
        j = len(nums) - 1
        while nums[j] <= nums[i]:
            j -= 1
        nums[i], nums[j] = nums[j], nums[i]
    lo, hi = i + 1, len(nums) - 1
    while lo < hi:
        nums[lo], nums[hi] = nums[hi], nums[lo]
        lo, hi = lo + 1, hi - 1
    return nums


# --- tests ---
import itertools
import random

assert next_arrangement([2, 5, 4, 1]) == [4, 1, 2, 5]
assert next_arrangement([6, 3, 3, 1]) == [1, 3, 3, 6]
assert next_arrangement([2, 4, 3, 2]) == [3, 2, 2, 4]
assert next_arrangement([1, 2, 2]) == [2, 1, 2]
assert next_arrangement([]) == []
assert next_arrangement([7]) == [7]
assert next_arrangement([2, 2]) == [2, 2]


def next_by_listing(nums):
    orders = sorted(set(itertools.permutations(nums)))
    k = orders.index(tuple(nums))
    return list(orders[(k + 1) % len(orders)])


rng = random.Random(24)
for _ in range(300):
    nums = [rng.randint(0, 3) for _ in range(rng.randint(1, 6))]
    assert next_arrangement(nums[:]) == next_by_listing(nums), nums
