def widest_gap(nums):
    if len(nums) < 2:
        return 0
    lo, hi = min(nums), max(nums)
    width = max(1, (hi - lo) // (len(nums) - 1))
    count = (hi - lo) // width + 1
    mins = [None] * count
    maxs = [None] * count
    for v in nums:
        b = (v - lo) // width
        mins[b] = v if mins[b] is None else min(mins[b], v)
        maxs[b] = v if maxs[b] is None else max(maxs[b], v)
    best = 0
    prev = maxs[0]
    for b in range(1, count):
        if mins[b] is not None:
            best = max(best, mins[b] - prev)
            prev = maxs[b]
    return best


# --- tests ---
import random


def _slow(nums):
    s = sorted(nums)
    return max((b - a for a, b in zip(s, s[1:])), default=0)


assert widest_gap([13, 2, 27, 8, 20]) == 7
assert widest_gap([4]) == 0
assert widest_gap([6, 6, 6]) == 0
assert widest_gap([]) == 0
assert widest_gap([1, 2 * 10 ** 9]) == 2 * 10 ** 9 - 1
rng = random.Random(61)
for _ in range(300):
    sample = [rng.randint(0, rng.choice((5, 50, 10 ** 6))) for _ in range(rng.randint(0, 12))]
    assert widest_gap(sample) == _slow(sample), sample
