def equal_halves(nums):
    total = sum(nums)
    if total % 2:
        return False
    target = total // 2
    can = [True] + [False] * target
    for x in nums:
        for s in range(target, x - 1, -1):
            if can[s - x]:
                can[s] = True
    return can[target]


# --- tests ---
assert equal_halves([1, 5, 11, 5]) is True
assert equal_halves([1, 2, 3, 5]) is False
assert equal_halves([2]) is False
assert equal_halves([3, 3]) is True
assert equal_halves([1, 2, 5]) is False
assert equal_halves([100] * 200) is True
