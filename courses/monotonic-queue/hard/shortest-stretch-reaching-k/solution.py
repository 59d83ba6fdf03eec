from collections import deque


def shortest_reaching(nums, k):
    prefix = [0]
    for x in nums:
        prefix.append(prefix[-1] + x)
    best = len(nums) + 1
    starts = deque()
    for j, p in enumerate(prefix):
        while starts and p - prefix[starts[0]] >= k:
            best = min(best, j - starts.popleft())
        while starts and prefix[starts[-1]] >= p:
            starts.pop()
        starts.append(j)
    return best if best <= len(nums) else -1


# --- tests ---
import random

assert shortest_reaching([5, -9, 4, 3, -1, 6], 9) == 4
assert shortest_reaching([7, -3, -3, 6], 7) == 1
assert shortest_reaching([4, -6, 3], 5) == -1
assert shortest_reaching([1], 1) == 1
assert shortest_reaching([-2, -1], 1) == -1


def brute(nums, k):
    lengths = [j - i for i in range(len(nums)) for j in range(i + 1, len(nums) + 1) if sum(nums[i:j]) >= k]
    return min(lengths) if lengths else -1


rng = random.Random(1099)
for _ in range(400):
    nums = [rng.randint(-9, 9) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, 20)
    assert shortest_reaching(nums, k) == brute(nums, k), (nums, k)
