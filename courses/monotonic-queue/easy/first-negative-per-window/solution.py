from collections import deque


def first_negatives(nums, k):
    negatives = deque()
    out = []
    for i, v in enumerate(nums):
        if v < 0:
            negatives.append(i)
        while negatives and negatives[0] <= i - k:
            negatives.popleft()
        if i >= k - 1:
            out.append(nums[negatives[0]] if negatives else 0)
    return out


# --- tests ---
import random

assert first_negatives([-2, 5, 8, -7, 1, -3, 4, 6, 9, 2], 3) == [-2, -7, -7, -7, -3, -3, 0, 0]
assert first_negatives([0, 1], 1) == [0, 0]
assert first_negatives([-5], 1) == [-5]
assert first_negatives([-1, -2, -3], 3) == [-1]

rng = random.Random(1022)
for _ in range(300):
    nums = [rng.randint(-4, 4) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, len(nums))
    expect = [next((v for v in nums[i:i + k] if v < 0), 0) for i in range(len(nums) - k + 1)]
    assert first_negatives(nums, k) == expect, (nums, k)
