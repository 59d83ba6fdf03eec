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
assert best_stretch([-2, 1, -3, 4, -1, 2, 1, -5, 4]) == 6
assert best_stretch([-3, -1, -2]) == -1
assert best_stretch([5]) == 5
assert best_stretch([1, 2, 3]) == 6
assert best_stretch([2, -10, 3]) == 3
