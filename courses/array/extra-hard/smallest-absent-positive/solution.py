def smallest_absent_positive(nums):
    n = len(nums)
    for i in range(n):
        while 1 <= nums[i] <= n and nums[nums[i] - 1] != nums[i]:
            j = nums[i] - 1
            nums[i], nums[j] = nums[j], nums[i]
    for i in range(n):
        if nums[i] != i + 1:
            return i + 1
    return n + 1


# --- tests ---
import random

assert smallest_absent_positive([5, -2, 1, 3, 2]) == 4
assert smallest_absent_positive([2, 2, 6, 0]) == 1
assert smallest_absent_positive([3, 1, 2]) == 4
assert smallest_absent_positive([1, 1]) == 2
assert smallest_absent_positive([-4]) == 1
assert smallest_absent_positive([10 ** 9, -10 ** 9]) == 1


rng = random.Random(21)
for _ in range(400):
    nums = [rng.randint(-3, 9) for _ in range(rng.randint(1, 9))]
    expected = 1
    while expected in nums:
        expected += 1
    assert smallest_absent_positive(nums[:]) == expected, nums
