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


assert balloon_bursts([2, 4, 3]) == brute([2, 4, 3])
assert balloon_bursts([]) == 0
assert balloon_bursts([5]) == 5
assert balloon_bursts([0, 0]) == 0
assert balloon_bursts([3, 1, 5, 8]) == brute([3, 1, 5, 8])
assert balloon_bursts([7, 2, 9, 1, 4, 6]) == brute([7, 2, 9, 1, 4, 6])
