def balance_point(nums):
    total = sum(nums)
    left = 0
    for i, x in enumerate(nums):
        if 2 * left + x == total:
            return i
        left += x
    return -1


# --- tests ---
assert balance_point([1, 7, 3, 6, 5, 6]) == 3
assert balance_point([2, 1, -1]) == 0
assert balance_point([1, 2, 3]) == -1
assert balance_point([]) == -1
assert balance_point([0]) == 0
assert balance_point([-1, -1, 0, 1, 1, 0]) == 5
