def balloon_bursts(nums):
    vals = [1] + list(nums) + [1]
    m = len(vals)
    best = [[0] * m for _ in range(m)]
    for gap in range(2, m):
        for l in range(m - gap):
            r = l + gap
            edge = vals[l] * vals[r]
            best[l][r] = max(best[l][k] + edge * vals[k] + best[k][r] for k in range(l + 1, r))
    return best[0][m - 1]


# --- tests ---
import random
from itertools import permutations


def brute(nums):
    top = 0
    for order in permutations(range(len(nums))):
        alive, score = list(range(len(nums))), 0
        for i in order:
            p = alive.index(i)
            left = nums[alive[p - 1]] if p > 0 else 1
            right = nums[alive[p + 1]] if p + 1 < len(alive) else 1
            score += left * nums[i] * right
            alive.pop(p)
        top = max(top, score)
    return top


assert balloon_bursts([3, 6, 2]) == 45
assert balloon_bursts([6]) == 6
assert balloon_bursts([]) == 0
assert balloon_bursts([0, 0]) == 0

rng = random.Random(263)
for _ in range(200):
    nums = [rng.randint(0, 9) for _ in range(rng.randint(0, 6))]
    assert balloon_bursts(nums) == brute(nums), nums
