def exactly_k_odd(nums, k):
    def at_most(limit):
        if limit < 0:
            return 0
        odd = left = total = 0
        for right, v in enumerate(nums):
            odd += v % 2
            while odd > limit:
                odd -= nums[left] % 2
                left += 1
            total += right - left + 1
        return total

    return at_most(k) - at_most(k - 1)


# --- tests ---
assert exactly_k_odd([1, 1, 2, 1, 1], 3) == 2
assert exactly_k_odd([2, 2, 2, 1, 2, 2, 1, 2, 2, 2], 2) == 16
assert exactly_k_odd([2, 4, 6], 1) == 0
assert exactly_k_odd([1], 1) == 1
assert exactly_k_odd([1, 1, 1], 1) == 3
