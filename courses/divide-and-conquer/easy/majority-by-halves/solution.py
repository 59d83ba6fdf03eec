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
assert majority_by_halves([8, 3, 8, 8, 5]) == 8
assert majority_by_halves([6, 2, 2, 6, 6, 2, 6]) == 6
assert majority_by_halves([9]) == 9
assert majority_by_halves([2, 5, 5]) == 5
assert majority_by_halves([1] * 49 + [6] * 50) == 6
assert majority_by_halves([7, 1, 7, 2, 7, 3, 7]) == 7
