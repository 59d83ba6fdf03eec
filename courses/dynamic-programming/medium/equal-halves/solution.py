def equal_halves(nums):
    total = sum(nums)
    if total % 2:
        return False
    target = total // 2
    can = [True] + [False] * target
    for x in nums:
        for s in range(target, x - 1, -1):
            if can[s - x]:
                can[s] = True
    return can[target]


# --- tests ---
import random

assert equal_halves([3, 8, 4, 7, 2]) is True
assert equal_halves([2, 6, 9, 3]) is False
assert equal_halves([5]) is False
assert equal_halves([6, 6]) is True
assert equal_halves([2, 3, 9]) is False           # an element must not be used twice
assert equal_halves([13, 1, 1]) is False          # odd total
assert equal_halves([120] * 150) is True


def brute(nums):
    total = sum(nums)
    return any(2 * sum(nums[i] for i in range(len(nums)) if mask >> i & 1) == total
               for mask in range(1 << len(nums)))


rng = random.Random(86)
for _ in range(300):
    nums = [rng.randint(1, 12) for _ in range(rng.randint(1, 10))]
    assert equal_halves(nums) is brute(nums), nums
