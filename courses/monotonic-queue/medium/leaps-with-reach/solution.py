from collections import deque


def leaps_with_reach(nums, k):
    best = [0] * len(nums)
    best[0] = nums[0]
    window = deque([0])
    for i in range(1, len(nums)):
        if window[0] < i - k:
            window.popleft()
        best[i] = nums[i] + best[window[0]]
        while window and best[window[-1]] <= best[i]:
            window.pop()
        window.append(i)
    return best[-1]


# --- tests ---
import random
from functools import lru_cache

assert leaps_with_reach([3, -4, -6, 2, -9, -3, 5, -1, 4], 2) == 7
assert leaps_with_reach([2, -3, -1, 5, -8, -2, 4], 2) == 8
assert leaps_with_reach([3, -7, -7, 1], 5) == 4
assert leaps_with_reach([5], 1) == 5
assert leaps_with_reach([-1, -2, -3], 1) == -6


def brute(nums, k):
    n = len(nums)

    @lru_cache(maxsize=None)
    def from_here(i):                                  # best score from i to the end, any jumps
        if i == n - 1:
            return nums[i]
        return nums[i] + max(from_here(j) for j in range(i + 1, min(n, i + k + 1)))

    return from_here(0)


rng = random.Random(1055)
for _ in range(300):
    nums = [rng.randint(-9, 9) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, 5)
    assert leaps_with_reach(nums, k) == brute(nums, k), (nums, k)
