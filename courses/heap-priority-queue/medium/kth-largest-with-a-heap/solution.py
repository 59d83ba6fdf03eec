import heapq


def kth_largest(nums, k):
    heap = []
    for x in nums:
        if len(heap) < k:
            heapq.heappush(heap, x)
        elif x > heap[0]:
            heapq.heapreplace(heap, x)
    return heap[0]


# --- tests ---
import random

assert kth_largest([14, 3, 27, 9, 21, 6], 3) == 14
assert kth_largest([8, 3, 8, 5, 8], 3) == 8
for nums, k, expected in [
    ([-5], 1, -5),                 # one value
    ([2, 9, 4, 9], 2, 9),          # duplicates of the maximum
    ([2, 9, 4, 9], 4, 2),          # k = n: the minimum
    ([-7, -2, -9], 1, -2),         # all negative, k = 1: the maximum
    ([5, 6, 7, 8, 9], 2, 8),       # increasing input: every value replaces the top
    ([9, 8, 7, 6, 5], 2, 8),       # decreasing input: no value after the first k enters
]:
    assert kth_largest(nums, k) == expected, (nums, k)

rng = random.Random(31)
for _ in range(300):
    nums = [rng.randint(-6, 6) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, len(nums))
    assert kth_largest(nums, k) == sorted(nums, reverse=True)[k - 1], (nums, k)
