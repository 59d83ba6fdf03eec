from collections import deque


def calm_stretch(nums, d):
    maxq, minq = deque(), deque()
    left = 0
    best = 0
    for right, x in enumerate(nums):
        while maxq and nums[maxq[-1]] <= x:
            maxq.pop()
        maxq.append(right)
        while minq and nums[minq[-1]] >= x:
            minq.pop()
        minq.append(right)
        while nums[maxq[0]] - nums[minq[0]] > d:
            if maxq[0] == left:
                maxq.popleft()
            if minq[0] == left:
                minq.popleft()
            left += 1
        best = max(best, right - left + 1)
    return best


# --- tests ---
import random

assert calm_stretch([6, 9, 7, 2, 3, 5, 4, 11], 3) == 4
assert calm_stretch([5, 2, 3, 9, 8, 8, 9, 2], 1) == 4
assert calm_stretch([4, 4, 1, 1, 1, 4], 0) == 3
assert calm_stretch([5], 0) == 1
assert calm_stretch([1, 100, 1, 100], 0) == 1
assert calm_stretch([1, 100, 1, 100], 99) == 4

rng = random.Random(1033)
for _ in range(300):
    nums = [rng.randint(1, 9) for _ in range(rng.randint(1, 12))]
    d = rng.randint(0, 6)
    expect = max(j - i for i in range(len(nums)) for j in range(i + 1, len(nums) + 1)
                 if max(nums[i:j]) - min(nums[i:j]) <= d)
    assert calm_stretch(nums, d) == expect, (nums, d)
