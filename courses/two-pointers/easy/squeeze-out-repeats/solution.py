def squeeze_repeats(nums):
    if not nums:
        return 0
    write = 1
    for read in range(1, len(nums)):
        if nums[read] != nums[write - 1]:
            nums[write] = nums[read]
            write += 1
    return write


# --- tests ---
import random

cases = [
    ([-3, -3, 0, 4, 4, 4, 9], [-3, 0, 4, 9]),
    ([5, 5, 5], [5]),
    ([], []),
    ([7], [7]),
    ([1, 2, 3], [1, 2, 3]),
]
for nums, front in cases:
    work = list(nums)
    k = squeeze_repeats(work)
    assert k == len(front) and work[:k] == front, nums

rng = random.Random(26)
for _ in range(300):
    nums = sorted(rng.randint(-4, 4) for _ in range(rng.randint(0, 12)))
    work = list(nums)
    k = squeeze_repeats(work)
    assert work[:k] == sorted(set(nums)), nums

# The reader may run far ahead of the writer.
long_run = [1] * 39999 + [2]
assert squeeze_repeats(long_run) == 2 and long_run[:2] == [1, 2]
