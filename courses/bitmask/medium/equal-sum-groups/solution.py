def equal_sum_groups(nums, k):
    total = sum(nums)
    if total % k:
        return False
    target = total // k
    if max(nums) > target:
        return False
    n = len(nums)
    fill = [-1] * (1 << n)
    fill[0] = 0
    for mask in range(1 << n):
        if fill[mask] < 0:
            continue
        for i in range(n):
            bit = 1 << i
            if not mask & bit and fill[mask] + nums[i] <= target:
                fill[mask | bit] = (fill[mask] + nums[i]) % target
    return fill[(1 << n) - 1] == 0


# --- tests ---
assert equal_sum_groups([5, 2, 3, 4, 1, 3], 3) is True
assert equal_sum_groups([1, 2, 3, 4], 3) is False
assert equal_sum_groups([7], 1) is True
assert equal_sum_groups([2, 2, 2, 2], 4) is True
assert equal_sum_groups([1, 1, 1, 1, 2, 2, 2, 2], 4) is True
assert equal_sum_groups([3, 3, 4, 4, 4], 3) is False
