def longest_run(nums):
    present = set(nums)
    best = 0
    for x in present:
        if x - 1 not in present:
            y = x
            while y + 1 in present:
                y += 1
            best = max(best, y - x + 1)
    return best


# --- tests ---
import random

assert longest_run([31, 7, 30, 8, -1, 29, 32, 6]) == 4
assert longest_run([2, 2, 3, 1, 3]) == 3
assert longest_run([]) == 0
assert longest_run([-2, -1, 1, 2, 3]) == 3
assert longest_run(list(range(80000, 0, -1))) == 80000

rng = random.Random(1144)
for _ in range(300):
    nums = [rng.randint(-8, 8) for _ in range(rng.randint(0, 10))]
    present, best = set(nums), 0
    for x in present:
        length = 0
        while x + length in present:
            length += 1
        best = max(best, length)
    assert longest_run(nums) == best, nums
