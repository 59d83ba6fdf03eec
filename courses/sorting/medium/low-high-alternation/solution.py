def low_high(nums):
    for i in range(len(nums) - 1):
        if (i % 2 == 0) == (nums[i] > nums[i + 1]):
            nums[i], nums[i + 1] = nums[i + 1], nums[i]
    return nums


# --- tests ---
import random


def _valid(a):
    return all(a[i] <= a[i + 1] if i % 2 == 0 else a[i] >= a[i + 1] for i in range(len(a) - 1))


assert low_high([4, 1, 7, 3, 8, 2]) == [1, 7, 3, 8, 2, 4]
assert low_high([5, 5, 5]) == [5, 5, 5]
assert low_high([]) == []
assert low_high([1]) == [1]
assert _valid(low_high([1, 2, 3, 4, 5, 6, 7]))
assert _valid(low_high([2, 2, 1, 1, 3, 3]))

rng = random.Random(64)
for _ in range(300):
    nums = [rng.randint(0, 4) for _ in range(rng.randint(0, 10))]
    result = low_high(nums[:])
    assert _valid(result) and sorted(result) == sorted(nums), nums
