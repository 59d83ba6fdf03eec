from bisect import bisect_left, insort


def closest_earlier(nums):
    seen = []
    out = []
    for x in nums:
        i = bisect_left(seen, x)
        best = -1
        if i < len(seen):
            best = seen[i] - x
        if i > 0 and (best < 0 or x - seen[i - 1] < best):
            best = x - seen[i - 1]
        out.append(best)
        insort(seen, x)
    return out


# --- tests ---
import random

assert closest_earlier([5, 1, 9, 4, 6]) == [-1, 4, 4, 1, 1]
assert closest_earlier([3, 3]) == [-1, 0]
assert closest_earlier([7]) == [-1]
assert closest_earlier([10, -10, 0]) == [-1, 20, 10]
assert closest_earlier([4, 1, 5, 9, 4]) == [-1, 3, 1, 4, 0]


def brute(nums):
    return [-1] + [min(abs(nums[i] - nums[j]) for j in range(i)) for i in range(1, len(nums))]


rng = random.Random(2468)
for _ in range(300):
    nums = [rng.randint(-20, 20) for _ in range(rng.randint(1, 12))]
    assert closest_earlier(nums) == brute(nums), nums
