def can_reach_end(nums):
    reach = 0
    for i, step in enumerate(nums):
        if i > reach:
            return False
        reach = max(reach, i + step)
    return True


# --- tests ---
import random

assert can_reach_end([1, 3, 0, 2, 0, 1]) is True
assert can_reach_end([1, 2, 1, 0, 0, 5]) is False
assert can_reach_end([2, 1, 0, 3]) is False
assert can_reach_end([0]) is True
assert can_reach_end([2, 5, 0, 0]) is True
assert can_reach_end([0, 1]) is False
assert can_reach_end([4, 0, 0, 0, 0]) is True


def reach_by_search(nums):
    seen = [False] * len(nums)
    seen[0] = True
    for i in range(len(nums)):
        if seen[i]:
            for j in range(i + 1, min(len(nums), i + nums[i] + 1)):
                seen[j] = True
    return seen[-1]


rng = random.Random(2)
for _ in range(400):
    nums = [rng.randint(0, 3) for _ in range(rng.randint(1, 10))]
    assert can_reach_end(nums) is reach_by_search(nums), nums
