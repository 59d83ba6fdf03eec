def best_stretch(nums):
    def solve(lo, hi):
        if lo == hi:
            x = nums[lo]
            return x, x, x, x
        mid = (lo + hi) // 2
        lt, lp, ls, lb = solve(lo, mid)
        rt, rp, rs, rb = solve(mid + 1, hi)
        return (lt + rt, max(lp, lt + rp), max(rs, rt + ls), max(lb, rb, ls + rp))

    return solve(0, len(nums) - 1)[3]


# --- tests ---
import random

assert best_stretch([5, -9, 6, -2, 3, -7, 4]) == 7
assert best_stretch([-3, -1, -2]) == -1
assert best_stretch([5]) == 5
assert best_stretch([1, 2, 3]) == 6
assert best_stretch([2, -10, 3]) == 3

rng = random.Random(91)
for _ in range(300):
    nums = [rng.randint(-8, 8) for _ in range(rng.randint(1, 10))]
    expected = max(sum(nums[i:j]) for i in range(len(nums)) for j in range(i + 1, len(nums) + 1))
    assert best_stretch(nums) == expected, nums
