from functools import lru_cache


def signs_to_target(nums, target):
    n = len(nums)

    @lru_cache(maxsize=None)
    def ways(i, total):
        if i == n:
            return 1 if total == target else 0
        return ways(i + 1, total + nums[i]) + ways(i + 1, total - nums[i])

    return ways(0, 0)


# --- tests ---
assert signs_to_target([1, 1, 1, 1, 1], 3) == 5
assert signs_to_target([1], 1) == 1
assert signs_to_target([0, 0], 0) == 4
assert signs_to_target([2, 3], 4) == 0
assert signs_to_target([50] * 20, 0) == 184756
