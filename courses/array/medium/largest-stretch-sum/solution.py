def largest_stretch_sum(nums):
    here = best = nums[0]               # best sum of a stretch ending at the current index
    for x in nums[1:]:
        here = max(x, here + x)
        best = max(best, here)
    return best


# --- tests ---
import random

assert largest_stretch_sum([3, -5, 4, -1, 6, -8, 2]) == 9
assert largest_stretch_sum([-7, -2, -9]) == -2
assert largest_stretch_sum([5, -6, 5]) == 5
assert largest_stretch_sum([4]) == 4
assert largest_stretch_sum([2, 3, -1, 4]) == 8
assert largest_stretch_sum([0, -1, 0]) == 0

rng = random.Random(27)
for _ in range(400):
    nums = [rng.randint(-6, 6) for _ in range(rng.randint(1, 9))]
    expected = max(sum(nums[i:j]) for i in range(len(nums)) for j in range(i + 1, len(nums) + 1))
    assert largest_stretch_sum(nums) == expected, nums
