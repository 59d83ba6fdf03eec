from collections import deque


def window_maxima(nums, k):
    q = deque()
    out = []
    for i, x in enumerate(nums):
        while q and nums[q[-1]] <= x:
            q.pop()
        q.append(i)
        if q[0] == i - k:
            q.popleft()
        if i >= k - 1:
            out.append(nums[q[0]])
    return out


# --- tests ---
import random

assert window_maxima([3, 9, 4, 4, 8, 2, 1, 7, 5], 4) == [9, 9, 8, 8, 8, 7]
assert window_maxima([5, 8, 6], 1) == [5, 8, 6]
assert window_maxima([4, 2], 2) == [4]
assert window_maxima([2, 2, 2, 2], 2) == [2, 2, 2]
assert window_maxima(list(range(150000, 0, -1)), 150000) == [150000]

rng = random.Random(1077)
for _ in range(300):
    nums = [rng.randint(-5, 5) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, len(nums))
    assert window_maxima(nums, k) == [max(nums[i:i + k]) for i in range(len(nums) - k + 1)], (nums, k)
assert window_maxima([4, 1, 4, 0], 2) == [4, 4, 4]            # a repeated value survives its twin
