from collections import defaultdict


def stretches_with_k_kinds(nums, k):
    def at_most(m):
        tally, left, kinds, total = defaultdict(int), 0, 0, 0
        for r, v in enumerate(nums):
            if tally[v] == 0:
                kinds += 1
            tally[v] += 1
            while kinds > m:
                tally[nums[left]] -= 1
                if tally[nums[left]] == 0:
                    kinds -= 1
                left += 1
            total += r - left + 1
        return total

    return at_most(k) - at_most(k - 1)


# --- tests ---
import random


def brute(nums, k):
    return sum(1 for i in range(len(nums)) for j in range(i, len(nums)) if len(set(nums[i:j + 1])) == k)


assert stretches_with_k_kinds([1, 2, 1, 3, 2], 2) == 5
assert stretches_with_k_kinds([4, 4, 4], 1) == 6
assert stretches_with_k_kinds([5], 1) == 1
assert stretches_with_k_kinds([1, 2, 3], 3) == 1
for _ in range(100):
    arr = [random.randint(1, 4) for _ in range(random.randint(1, 10))]
    kk = random.randint(1, 4)
    assert stretches_with_k_kinds(arr, kk) == brute(arr, kk)
