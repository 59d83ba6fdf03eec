from collections import deque


def best_spaced(nums, k):
    best = [0] * len(nums)
    window = deque()
    for i, v in enumerate(nums):
        if window and window[0] < i - k:
            window.popleft()
        best[i] = v + (max(0, best[window[0]]) if window else 0)
        while window and best[window[-1]] <= best[i]:
            window.pop()
        window.append(i)
    return max(best)


# --- tests ---
import random
from itertools import combinations

assert best_spaced([6, -4, -9, 3, -1, 8], 2) == 13
assert best_spaced([-5, -3, -8], 2) == -3
assert best_spaced([5], 1) == 5
assert best_spaced([1, -100, -100, 1], 3) == 2
assert best_spaced([4, -1, -1, -1, 9], 1) == 10               # must walk through every -1


def brute(nums, k):
    best = None
    for size in range(1, len(nums) + 1):
        for picked in combinations(range(len(nums)), size):
            if all(b - a <= k for a, b in zip(picked, picked[1:])):
                total = sum(nums[i] for i in picked)
                best = total if best is None else max(best, total)
    return best


rng = random.Random(1088)
for _ in range(300):
    nums = [rng.randint(-9, 9) for _ in range(rng.randint(1, 9))]
    k = rng.randint(1, len(nums))
    assert best_spaced(nums, k) == brute(nums, k), (nums, k)
