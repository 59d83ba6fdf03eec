def divisible_stretches(nums, k):
    seen = [0] * k
    seen[0] = 1
    running = 0
    total = 0
    for x in nums:
        running = (running + x) % k
        total += seen[running]
        seen[running] += 1
    return total


# --- tests ---
import random

cases = [([2, -7, 3, 4, 6], 3, 4), ([7], 4, 0), ([0, 0, 0], 5, 6), ([-1, 1], 2, 1), ([3, 3, 3], 3, 6),
         ([5, -2], 1, 3)]
for nums, k, expected in cases:
    assert divisible_stretches(nums, k) == expected, (nums, k)

rng = random.Random(974)
for _ in range(300):
    nums = [rng.randint(-9, 9) for _ in range(rng.randint(1, 10))]
    k = rng.randint(1, 6)
    brute = sum(1 for i in range(len(nums)) for j in range(i, len(nums)) if sum(nums[i:j + 1]) % k == 0)
    assert divisible_stretches(nums, k) == brute, (nums, k)

# Every one of the n·(n + 1)/2 stretches of 40,000 copies of k is divisible by k.
assert divisible_stretches([7] * 40000, 7) == 40000 * 40001 // 2
