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
import random

assert exactly_k_odd([2, 5, 4, 7, 9, 6], 2) == 6
assert exactly_k_odd([8, 3, 6, 6, 5, 2], 2) == 4
assert exactly_k_odd([8, 2, 4, 6], 1) == 0
assert exactly_k_odd([7], 1) == 1
assert exactly_k_odd([1, 1, 1], 1) == 3
assert exactly_k_odd([1, 3], 3) == 0                # more odd numbers asked than exist


def brute(nums, k):
    return sum(1 for i in range(len(nums)) for j in range(i + 1, len(nums) + 1)
               if sum(v % 2 for v in nums[i:j]) == k)


rng = random.Random(404)
for _ in range(400):
    nums = [rng.randint(1, 9) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, 4)
    assert exactly_k_odd(nums, k) == brute(nums, k), (nums, k)
