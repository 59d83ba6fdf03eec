from collections import deque


def calm_stretches(nums, limit):
    high, low = deque(), deque()
    left = 0
    total = 0
    for right, v in enumerate(nums):
        while high and nums[high[-1]] <= v:
            high.pop()
        while low and nums[low[-1]] >= v:
            low.pop()
        high.append(right)
        low.append(right)
        while nums[high[0]] - nums[low[0]] > limit:
            left += 1
            if high[0] < left:
                high.popleft()
            if low[0] < left:
                low.popleft()
        total += right - left + 1
    return total


# --- tests ---
import random

assert calm_stretches([3, 6, 4, 5], 2) == 7
assert calm_stretches([1, 9, 1], 0) == 3
assert calm_stretches([], 3) == 0
assert calm_stretches([1, 2, 3], 10) == 6
assert calm_stretches([3, 3, 3], 0) == 6

rng = random.Random(1044)
for _ in range(300):
    nums = [rng.randint(1, 9) for _ in range(rng.randint(0, 12))]
    limit = rng.randint(0, 6)
    expect = sum(1 for i in range(len(nums)) for j in range(i + 1, len(nums) + 1)
                 if max(nums[i:j]) - min(nums[i:j]) <= limit)
    assert calm_stretches(nums, limit) == expect, (nums, limit)
