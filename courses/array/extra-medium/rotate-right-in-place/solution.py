def rotate_right(nums, k):
    n = len(nums)
    k %= n

    def reverse(lo, hi):
        while lo < hi:
            nums[lo], nums[hi] = nums[hi], nums[lo]
            lo += 1
            hi -= 1

    reverse(0, n - 1)
    reverse(0, k - 1)
    reverse(k, n - 1)
    return nums


# --- tests ---
import random

assert rotate_right([10, 20, 30, 40, 50, 60], 2) == [50, 60, 10, 20, 30, 40]
assert rotate_right([4, 8, 15], 7) == [15, 4, 8]
assert rotate_right([9], 2 * 10 ** 9) == [9]
assert rotate_right([1, 2, 3], 0) == [1, 2, 3]
assert rotate_right([1, 2, 3], 3) == [1, 2, 3]

rng = random.Random(22)
for _ in range(300):
    nums = [rng.randint(0, 9) for _ in range(rng.randint(1, 8))]
    k = rng.randint(0, 30)
    expected = [nums[(i - k) % len(nums)] for i in range(len(nums))]
    assert rotate_right(nums[:], k) == expected, (nums, k)
