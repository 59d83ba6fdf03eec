def smaller_to_the_right(nums):
    ranks = {v: i + 1 for i, v in enumerate(sorted(set(nums)))}
    m = len(ranks)
    tree = [0] * (m + 1)
    counts = [0] * len(nums)
    for i in range(len(nums) - 1, -1, -1):
        r = ranks[nums[i]]
        j, total = r - 1, 0
        while j > 0:
            total += tree[j]
            j -= j & -j
        counts[i] = total
        while r <= m:
            tree[r] += 1
            r += r & -r
    return counts


# --- tests ---
assert smaller_to_the_right([3, 8, 2, 8, 1]) == [2, 2, 1, 1, 0]
assert smaller_to_the_right([4, 4, 4]) == [0, 0, 0]
assert smaller_to_the_right([7]) == [0]
assert smaller_to_the_right([4, 3, 2, 1]) == [3, 2, 1, 0]
assert smaller_to_the_right([1, 9, 7, 8, 5]) == [0, 3, 1, 1, 0]

import random

rng = random.Random(49)
for _ in range(300):
    nums = [rng.randint(-4, 4) for _ in range(rng.randint(1, 10))]
    expected = [sum(1 for later in nums[i + 1:] if later < v) for i, v in enumerate(nums)]
    assert smaller_to_the_right(nums) == expected, nums
