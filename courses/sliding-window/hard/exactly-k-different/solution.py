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
import random

assert exactly_k_different([3, 1, 3, 3, 2, 1], 2) == 8
assert exactly_k_different([5, 6, 7, 5, 8], 3) == 4
assert exactly_k_different([4], 1) == 1
assert exactly_k_different([2, 2, 2], 1) == 6
assert exactly_k_different([1, 2], 3) == 0          # more kinds than the list holds
assert exactly_k_different([1, 2, 3], 3) == 1


def brute(nums, k):
    return sum(1 for i in range(len(nums)) for j in range(i + 1, len(nums) + 1) if len(set(nums[i:j])) == k)


rng = random.Random(327)
for _ in range(400):
    nums = [rng.randint(1, 4) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, 4)
    assert exactly_k_different(nums, k) == brute(nums, k), (nums, k)
