def find_a_peak(nums):
    lo, hi = 0, len(nums) - 1
    while lo < hi:
        mid = (lo + hi) // 2
        if nums[mid] < nums[mid + 1]:
            lo = mid + 1
        else:
            hi = mid
    return lo


# --- tests ---
import random


def is_peak(nums, i):
    left = nums[i - 1] if i > 0 else float("-inf")
    right = nums[i + 1] if i + 1 < len(nums) else float("-inf")
    return left < nums[i] > right


assert find_a_peak([2, 7, 4, 1]) == 1
assert find_a_peak([9, 3, 5, 8, 6]) in (0, 3)
for nums in ([9], [5, 4, 3], [1, 2, 3], [3, 1, 4, 1, 5, 9, 2, 6]):
    assert is_peak(nums, find_a_peak(nums)), nums

rng = random.Random(162)
for _ in range(300):
    nums = [rng.randint(0, 9)]
    for _ in range(rng.randint(0, 9)):
        nums.append(rng.choice([v for v in range(10) if v != nums[-1]]))
    assert is_peak(nums, find_a_peak(nums)), nums
