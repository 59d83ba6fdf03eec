from collections import Counter


def most_frequent(nums, k):
    freq = Counter(nums)
    buckets = [[] for _ in range(len(nums) + 1)]
    for value, f in freq.items():
        buckets[f].append(value)
    out = []
    for f in range(len(nums), 0, -1):
        for value in sorted(buckets[f]):
            out.append(value)
            if len(out) == k:
                return out
    return out


# --- tests ---
import random

assert most_frequent([6, 2, 6, 8, 2, 6, 3], 2) == [6, 2]
assert most_frequent([-4, 0, 0, -4, 5], 2) == [-4, 0]
for nums, k, top in [
    ([5], 1, [5]),
    ([7, 7, 7], 1, [7]),                   # one value filling the list
    ([1, 2, 2, 3, 3, 3], 3, [3, 2, 1]),
    ([-1, -1, 0], 1, [-1]),
]:
    assert most_frequent(nums, k) == top, nums

rng = random.Random(347)
for _ in range(300):
    nums = [rng.randint(-3, 3) for _ in range(rng.randint(1, 10))]
    counts = {v: nums.count(v) for v in set(nums)}
    ranked = sorted(counts, key=lambda v: (-counts[v], v))
    k = rng.randint(1, len(ranked))
    if k < len(ranked) and counts[ranked[k - 1]] == counts[ranked[k]]:
        continue  # the top k would not be unique
    assert most_frequent(nums, k) == ranked[:k], (nums, k)
