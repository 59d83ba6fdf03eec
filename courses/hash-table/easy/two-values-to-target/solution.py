def two_values(nums, target):
    seen = {}
    for j, x in enumerate(nums):
        if target - x in seen:
            return [seen[target - x], j]
        seen[x] = j
    return None


# --- tests ---
import random

assert two_values([5, -2, 9, 13, 4], 11) == [1, 3]
assert two_values([6, 1, 6], 12) == [0, 2]
assert two_values([6, 9, 1, 3], 12) == [1, 3]             # 6 must not pair with itself
assert two_values([4 * 10 ** 8, -4 * 10 ** 8], 0) == [0, 1]

rng = random.Random(1133)
for _ in range(300):
    nums = [rng.randint(-20, 20) for _ in range(rng.randint(2, 9))]
    pairs = [[i, j] for j in range(len(nums)) for i in range(j) if nums[i] + nums[j] == 7]
    if len(pairs) == 1:                                     # the statement promises one pair
        assert two_values(nums, 7) == pairs[0], nums
