def repeat_within_k(nums, k):
    last = {}
    for i, v in enumerate(nums):
        if v in last and i - last[v] <= k:
            return True
        last[v] = i
    return False


# --- tests ---
import random

assert repeat_within_k([4, 9, 2, 9, 4], 2) is True
assert repeat_within_k([4, 9, 2, 9, 4], 1) is False
assert repeat_within_k([], 5) is False
assert repeat_within_k([5, 3, 7, 5, 5], 1) is True
assert repeat_within_k([7, 7], 0) is False                # k = 0 allows no two positions

rng = random.Random(1111)
for _ in range(400):
    nums = [rng.randint(0, 5) for _ in range(rng.randint(0, 10))]
    k = rng.randint(0, 5)
    expect = any(nums[i] == nums[j] for i in range(len(nums)) for j in range(i + 1, min(len(nums), i + k + 1)))
    assert repeat_within_k(nums, k) is expect, (nums, k)
