def majority_by_halves(nums):
    def solve(lo, hi):
        if lo == hi:
            return nums[lo]
        mid = (lo + hi) // 2
        a, b = solve(lo, mid), solve(mid + 1, hi)
        if a == b:
            return a
        ca = sum(1 for i in range(lo, hi + 1) if nums[i] == a)
        cb = sum(1 for i in range(lo, hi + 1) if nums[i] == b)
        return a if ca >= cb else b

    return solve(0, len(nums) - 1)


# --- tests ---
assert majority_by_halves([4, 7, 4]) == 4
assert majority_by_halves([1, 1, 3, 3, 1, 1]) == 1
assert majority_by_halves([9]) == 9
assert majority_by_halves([2, 5, 5]) == 5
assert majority_by_halves([6] * 50 + [1] * 49) == 6
