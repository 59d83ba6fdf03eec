def search_rotated(nums, target):
    lo, hi = 0, len(nums) - 1
    while lo <= hi:
        mid = (lo + hi) // 2
        if nums[mid] == target:
            return mid
        if nums[lo] <= nums[mid]:
            if nums[lo] <= target < nums[mid]:
                hi = mid - 1
            else:
                lo = mid + 1
        else:
            if nums[mid] < target <= nums[hi]:
                lo = mid + 1
            else:
                hi = mid - 1
    return -1


# --- tests ---
import random

assert search_rotated([15, 19, 23, 2, 6, 11], 6) == 4
assert search_rotated([15, 19, 23, 2, 6, 11], 20) == -1
for nums, target, index in [([3, 1], 1, 1), ([1], 1, 0), ([1], 2, -1), ([5, 1, 3], 5, 0)]:
    assert search_rotated(nums, target) == index, (nums, target)

rng = random.Random(33)
for _ in range(300):
    base = sorted(rng.sample(range(-15, 15), rng.randint(1, 9)))
    k = rng.randrange(len(base))
    nums = base[k:] + base[:k]
    target = rng.randint(-16, 16)
    expected = nums.index(target) if target in nums else -1
    assert search_rotated(nums, target) == expected, (nums, target)
