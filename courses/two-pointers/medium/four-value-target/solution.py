def four_value_target(nums, target):
    nums = sorted(nums)
    n = len(nums)
    out = []
    for i in range(n - 3):
        if i > 0 and nums[i] == nums[i - 1]:
            continue
        for j in range(i + 1, n - 2):
            if j > i + 1 and nums[j] == nums[j - 1]:
                continue
            lo, hi = j + 1, n - 1
            while lo < hi:
                s = nums[i] + nums[j] + nums[lo] + nums[hi]
                if s < target:
                    lo += 1
                elif s > target:
                    hi -= 1
                else:
                    out.append([nums[i], nums[j], nums[lo], nums[hi]])
                    lo += 1
                    while lo < hi and nums[lo] == nums[lo - 1]:
                        lo += 1
                    hi -= 1
    return out


# --- tests ---
import random
from itertools import combinations

cases = [
    ([3, -1, 0, 2, -2, 1, 1], 2, [[-2, -1, 2, 3], [-2, 0, 1, 3], [-2, 1, 1, 2], [-1, 0, 1, 2]]),
    ([-3, 5, -3, 5, -3, 5], 4, [[-3, -3, 5, 5]]),
    ([1, 2, 3], 6, []),
    ([], 0, []),
    ([0, 0, 0, 0, 0], 0, [[0, 0, 0, 0]]),
    ([5 * 10 ** 8] * 4, 2 * 10 ** 9, [[5 * 10 ** 8] * 4]),
]
for nums, target, expected in cases:
    assert four_value_target(nums, target) == expected, (nums, target)


# Cross-check: every choice of four positions, duplicates removed.
def brute(nums, target):
    return sorted(set(tuple(sorted(c)) for c in combinations(nums, 4) if sum(c) == target))


rng = random.Random(18)
for _ in range(300):
    nums = [rng.randint(-4, 4) for _ in range(rng.randint(0, 9))]
    target = rng.randint(-6, 6)
    assert [tuple(q) for q in four_value_target(nums, target)] == brute(nums, target), (nums, target)

# The caller's list is left as it was.
data = [3, -1, 0, 2, -2, 1, 1]
four_value_target(data, 2)
assert data == [3, -1, 0, 2, -2, 1, 1]
