def rising_with_small_steps(nums, k):
    size = max(nums) + 1
    tree = [0] * (2 * size)

    def query(lo, hi):
        best = 0
        lo += size
        hi += size
        while lo < hi:
            if lo & 1:
                best = max(best, tree[lo])
                lo += 1
            if hi & 1:
                hi -= 1
                best = max(best, tree[hi])
            lo //= 2
            hi //= 2
        return best

    answer = 0
    for x in nums:
        length = 1 + query(max(0, x - k), x)
        answer = max(answer, length)
        p = x + size
        if tree[p] < length:
            tree[p] = length
            while p > 1:
                p //= 2
                tree[p] = max(tree[2 * p], tree[2 * p + 1])
    return answer


# --- tests ---
import random

cases = [
    ([5, 1, 6, 2, 9, 3, 7, 4, 8], 2, 4),
    ([10, 3, 20], 4, 1),
    ([3, 3, 4, 4, 6], 1, 2),         # equal values do not extend
    ([7], 3, 1),
    ([1, 3, 5, 7], 2, 4),            # every step exactly k
    ([1, 50000], 50000, 2),
]
for nums, k, expected in cases:
    assert rising_with_small_steps(nums, k) == expected, (nums, k)


# Cross-check: the O(n^2) DP straight from the statement.
def brute(nums, k):
    best = [1] * len(nums)
    for i in range(len(nums)):
        for j in range(i):
            if 0 < nums[i] - nums[j] <= k:
                best[i] = max(best[i], best[j] + 1)
    return max(best)


rng = random.Random(2407)
for _ in range(300):
    nums = [rng.randint(1, 12) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, 4)
    assert rising_with_small_steps(nums, k) == brute(nums, k), (nums, k)

# The longest allowed input, one long rise in steps of 1.
assert rising_with_small_steps(list(range(1, 50001)), 1) == 50000
