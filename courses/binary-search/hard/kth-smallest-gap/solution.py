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
assert kth_smallest_gap([1, 6, 3], 2) == 3
assert kth_smallest_gap([4, 4, 9], 1) == 0
assert kth_smallest_gap([4, 4, 9], 3) == 5
assert kth_smallest_gap([0, 10 ** 6], 1) == 10 ** 6
for _ in range(50):
    arr = [random.randint(0, 30) for _ in range(random.randint(2, 9))]
    gaps = sorted(abs(arr[i] - arr[j]) for i in range(len(arr)) for j in range(i + 1, len(arr)))
    kk = random.randint(1, len(gaps))
    assert kth_smallest_gap(arr, kk) == gaps[kk - 1]
