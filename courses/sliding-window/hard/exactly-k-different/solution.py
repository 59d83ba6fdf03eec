from collections import defaultdict


def exactly_k_different(nums, k):
    def at_most(limit):
        counts = defaultdict(int)
        left = total = 0
        for right, v in enumerate(nums):
            counts[v] += 1
            while len(counts) > limit:
                counts[nums[left]] -= 1
                if counts[nums[left]] == 0:
                    del counts[nums[left]]
                left += 1
            total += right - left + 1
        return total

    return at_most(k) - at_most(k - 1)


# --- tests ---
assert exactly_k_different([1, 2, 1, 2, 3], 2) == 7
assert exactly_k_different([1, 2, 1, 3, 4], 3) == 3
assert exactly_k_different([5], 1) == 1
assert exactly_k_different([1, 1, 1], 1) == 6
assert exactly_k_different([1, 2], 3) == 0
