def kth_smallest_gap(nums, k):
    nums = sorted(nums)

    def pairs(d):
        count = left = 0
        for right, v in enumerate(nums):
            while v - nums[left] > d:
                left += 1
            count += right - left
        return count

    lo, hi = 0, nums[-1] - nums[0]
    while lo < hi:
        mid = (lo + hi) // 2
        if pairs(mid) >= k:
            hi = mid
        else:
            lo = mid + 1
    return lo


# --- tests ---
import random

assert kth_smallest_gap([10, 3, 7, 15], 4) == 7
assert kth_smallest_gap([6, 6, 6, 2], 3) == 0
for nums, k, gap in [
    ([6, 6, 6, 2], 4, 4),             # the count jumps from 3 to 6 at distance 4
    ([0, 2 * 10 ** 6], 1, 2 * 10 ** 6),
    ([5, 5], 1, 0),
    ([1, 2, 4, 8], 6, 7),             # k = all pairs: the largest distance
]:
    assert kth_smallest_gap(nums, k) == gap, (nums, k)

rng = random.Random(719)
for _ in range(300):
    nums = [rng.randint(0, 30) for _ in range(rng.randint(2, 9))]
    gaps = sorted(abs(nums[i] - nums[j]) for i in range(len(nums)) for j in range(i + 1, len(nums)))
    k = rng.randint(1, len(gaps))
    assert kth_smallest_gap(nums, k) == gaps[k - 1], (nums, k)
