def sortable_chunks(nums):
    n = len(nums)
    suf = [0] * n
    low = float("inf")
    for i in range(n - 1, -1, -1):
        low = min(low, nums[i])
        suf[i] = low
    pieces, high = 1, float("-inf")
    for i in range(n - 1):
        high = max(high, nums[i])
        if high <= suf[i + 1]:
            pieces += 1
    return pieces


# --- tests ---
import itertools
import random

assert sortable_chunks([3, 1, 2, 6, 5, 6, 9]) == 4
assert sortable_chunks([9, 7, 7, 4]) == 1
assert sortable_chunks([7]) == 1
assert sortable_chunks([1, 1, 1]) == 3
assert sortable_chunks([1, 0, 1, 3, 2]) == 3
assert sortable_chunks([0, 1, 2, 3]) == 4


def chunks_by_trial(nums):
    target = sorted(nums)
    best = 1
    for cuts in itertools.product((False, True), repeat=len(nums) - 1):
        pieces, start = [], 0
        for i, cut in enumerate(cuts, 1):
            if cut:
                pieces.append(nums[start:i])
                start = i
        pieces.append(nums[start:])
        if sum((sorted(p) for p in pieces), []) == target:
            best = max(best, len(pieces))
    return best


rng = random.Random(23)
for _ in range(300):
    nums = [rng.randint(0, 5) for _ in range(rng.randint(1, 8))]
    assert sortable_chunks(nums) == chunks_by_trial(nums), nums
