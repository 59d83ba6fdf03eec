def equal_sum_groups(nums, k):
    total = sum(nums)
    if total % k:
        return False
    target = total // k
    if max(nums) > target:
        return False
    n = len(nums)
    fill = [-1] * (1 << n)
    fill[0] = 0
    for mask in range(1 << n):
        if fill[mask] < 0:
            continue
        for i in range(n):
            bit = 1 << i
            if not mask & bit and fill[mask] + nums[i] <= target:
                fill[mask | bit] = (fill[mask] + nums[i]) % target
    return fill[(1 << n) - 1] == 0


# --- tests ---
import itertools
import random

assert equal_sum_groups([6, 2, 7, 1, 3, 5], 3) is True
assert equal_sum_groups([3, 3, 3, 5], 2) is False
assert equal_sum_groups([7], 1) is True
assert equal_sum_groups([2, 2, 2, 2], 4) is True
assert equal_sum_groups([1, 1, 1, 1, 2, 2, 2, 2], 4) is True
assert equal_sum_groups([3, 3, 4, 4, 4], 3) is False
assert equal_sum_groups([9, 1], 1) is True


def groups_by_labels(nums, k):
    for labels in itertools.product(range(k), repeat=len(nums)):
        sums = [0] * k
        for x, g in zip(nums, labels):
            sums[g] += x
        if len(set(sums)) == 1 and len(set(labels)) == k:
            return True
    return False


rng = random.Random(53)
for _ in range(200):
    n = rng.randint(1, 6)
    nums = [rng.randint(1, 6) for _ in range(n)]
    k = rng.randint(1, min(n, 3))
    assert equal_sum_groups(nums, k) == groups_by_labels(nums, k), (nums, k)
