def zero_sum_triples(nums):
    nums = sorted(nums)
    n = len(nums)
    out = []
    for i in range(n - 2):
        if nums[i] > 0:
            break
        if i > 0 and nums[i] == nums[i - 1]:
            continue
        lo, hi = i + 1, n - 1
        while lo < hi:
            s = nums[i] + nums[lo] + nums[hi]
            if s < 0:
                lo += 1
            elif s > 0:
                hi -= 1
            else:
                out.append([nums[i], nums[lo], nums[hi]])
                lo += 1
                hi -= 1
                while lo < hi and nums[lo] == nums[lo - 1]:
                    lo += 1
                while lo < hi and nums[hi] == nums[hi + 1]:
                    hi -= 1
    return out


# --- tests ---
import random
from itertools import combinations

cases = [
    ([3, -2, -1, 5, -3, 0, 1, -1], [[-3, -2, 5], [-3, 0, 3], [-2, -1, 3], [-1, 0, 1]]),
    ([4, -2, -2, 0, 0, 0], [[-2, -2, 4], [0, 0, 0]]),
    ([2, 1, 3], []),
    ([-2, 0, 0, 2, 2], [[-2, 0, 2]]),    # inner pointers must skip repeats too
    ([], []),
    ([0, 0], []),
]
for nums, expected in cases:
    assert zero_sum_triples(nums) == expected, nums


def brute(nums):
    return sorted(set(tuple(sorted(c)) for c in combinations(nums, 3) if sum(c) == 0))


rng = random.Random(15)
for _ in range(300):
    nums = [rng.randint(-5, 5) for _ in range(rng.randint(0, 10))]
    assert [tuple(t) for t in zero_sum_triples(nums)] == brute(nums), nums

# Many repeats, one answer each; the caller's list is left as it was.
zeros = [0] * 2500
assert zero_sum_triples(zeros) == [[0, 0, 0]] and zeros == [0] * 2500
