def close_values(nums, k, t):
    width = t + 1
    buckets = {}
    for i, x in enumerate(nums):
        b = x // width
        if b in buckets:
            return True
        if b - 1 in buckets and x - buckets[b - 1] <= t:
            return True
        if b + 1 in buckets and buckets[b + 1] - x <= t:
            return True
        buckets[b] = x
        if i >= k:
            del buckets[nums[i - k] // width]
    return False


# --- tests ---
import random

assert close_values([14, 3, 25, 8, 19], 2, 4) is False
assert close_values([14, 3, 25, 8, 19], 2, 5) is True
assert close_values([7, 0, 7], 1, 0) is False
assert close_values([7, 0, 7], 2, 0) is True
assert close_values([1, 0, 1, 1], 1, 2) is True
assert close_values([10, 100, 10], 1, 0) is False
assert close_values([-3, 3], 1, 6) is True
assert close_values([-3, 3], 1, 5) is False
assert close_values([-1, -2], 1, 0) is False
assert close_values([-2 * 10 ** 9, 2 * 10 ** 9], 1, 4 * 10 ** 9) is True


def brute(nums, k, t):
    n = len(nums)
    return any(abs(nums[i] - nums[j]) <= t
               for i in range(n) for j in range(i + 1, min(n, i + k + 1)))


# Negative values and t = 0 included: the floor division must put them in the right buckets.
rng = random.Random(8316)
for _ in range(400):
    nums = [rng.randint(-12, 12) for _ in range(rng.randint(2, 10))]
    k, t = rng.randint(1, len(nums)), rng.randint(0, 6)
    assert close_values(nums, k, t) is brute(nums, k, t), (nums, k, t)
