def count_subarrays(nums, k):
    count = {0: 1}
    running = 0
    total = 0
    for x in nums:
        running += x
        total += count.get(running - k, 0)
        count[running] = count.get(running, 0) + 1
    return total


# --- tests ---
import random

cases = [([2, -1, 3, 1, -2, 2], 3, 4), ([4, -4, 4], 0, 2), ([0, 0], 0, 3), ([5], 5, 1), ([5], 4, 0),
         ([0, 0, 0], 0, 6)]
for nums, k, expected in cases:
    assert count_subarrays(nums, k) == expected, (nums, k)

rng = random.Random(560)
for _ in range(300):
    nums = [rng.randint(-3, 3) for _ in range(rng.randint(1, 12))]
    k = rng.randint(-4, 4)
    brute = sum(1 for i in range(len(nums)) for j in range(i, len(nums)) if sum(nums[i:j + 1]) == k)
    assert count_subarrays(nums, k) == brute, (nums, k)

assert count_subarrays([0] * 30000, 0) == 30000 * 30001 // 2
