def over_a_third(nums):
    a = b = None
    ca = cb = 0
    for x in nums:
        if x == a:
            ca += 1
        elif x == b:
            cb += 1
        elif ca == 0:
            a, ca = x, 1
        elif cb == 0:
            b, cb = x, 1
        else:
            ca -= 1
            cb -= 1
    return sorted(c for c in (a, b) if c is not None and nums.count(c) > len(nums) // 3)


# --- tests ---
import random

assert over_a_third([4, 9, 4, 1, 9, 4, 9]) == [4, 9]
assert over_a_third([5, 6, 7, 5]) == [5]
assert over_a_third([2, 8, 3]) == []
for nums, found in [
    ([], []),
    ([4], [4]),
    ([6, 6, 4, 4, 4, 6, 6], [4, 6]),
    ([3, 3, 3, 3], [3]),               # one value: reported once
    ([1, 1, 2, 3, 2, 1], [1]),         # 2 twice in six is not more than a third
]:
    assert over_a_third(nums) == found, nums

rng = random.Random(229)
for _ in range(400):
    nums = [rng.randint(1, 4) for _ in range(rng.randint(0, 10))]
    expected = sorted(v for v in set(nums) if nums.count(v) > len(nums) / 3)
    assert over_a_third(nums) == expected, nums
