def values_seen_twice(nums):
    twice = []
    for x in nums:
        v = abs(x)
        if nums[v - 1] < 0:
            twice.append(v)
        else:
            nums[v - 1] = -nums[v - 1]
    return sorted(twice)


# --- tests ---
import random

assert values_seen_twice([5, 2, 4, 2, 1, 5]) == [2, 5]
assert values_seen_twice([3, 1, 2]) == []
assert values_seen_twice([1]) == []
assert values_seen_twice([1, 1]) == [1]
assert values_seen_twice([2, 1, 3]) == []
assert values_seen_twice([3, 3, 1, 1]) == [1, 3]
assert values_seen_twice([4, 4, 3, 3, 2, 2]) == [2, 3, 4]

rng = random.Random(26)
for _ in range(300):
    n = rng.randint(1, 9)
    nums = rng.sample(range(1, n + 1), n)
    for i in rng.sample(range(n), rng.randint(0, n // 2)):
        nums[i] = nums[(i + 1) % n]      # a value copied into a neighbour's place
    counts = [nums.count(v) for v in range(n + 1)]
    if max(counts) > 2:
        continue                         # the statement allows at most two copies
    expected = [v for v in range(1, n + 1) if counts[v] == 2]
    assert values_seen_twice(nums[:]) == expected, nums
