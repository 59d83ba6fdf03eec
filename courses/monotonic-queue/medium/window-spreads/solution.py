from collections import deque


def window_spreads(nums, k):
    high, low = deque(), deque()
    out = []
    for i, v in enumerate(nums):
        while high and nums[high[-1]] <= v:
            high.pop()
        while low and nums[low[-1]] >= v:
            low.pop()
        high.append(i)
        low.append(i)
        if high[0] <= i - k:
            high.popleft()
        if low[0] <= i - k:
            low.popleft()
        if i >= k - 1:
            out.append(nums[high[0]] - nums[low[0]])
    return out


# --- tests ---
import random

assert window_spreads([7, 1, 5, 9, 3, 3], 3) == [6, 8, 6, 6]
assert window_spreads([4, 4, 4], 2) == [0, 0]
assert window_spreads([7], 1) == [0]
assert window_spreads([1, 3, 2, 9, 0], 5) == [9]

rng = random.Random(1066)
for _ in range(300):
    nums = [rng.randint(-5, 5) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, len(nums))
    expect = [max(nums[i:i + k]) - min(nums[i:i + k]) for i in range(len(nums) - k + 1)]
    assert window_spreads(nums, k) == expect, (nums, k)
assert window_spreads([4, 1, 4, 0], 2) == [3, 3, 4]           # a repeated value survives its twin
