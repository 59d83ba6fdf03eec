from collections import defaultdict


def one_removal_from_even(nums):
    count = defaultdict(int)
    how_many = defaultdict(int)
    best = top = 0
    for i, v in enumerate(nums, 1):
        how_many[count[v]] -= 1
        count[v] += 1
        how_many[count[v]] += 1
        top = max(top, count[v])
        k = len(count)
        if (top == 1
                or (how_many[top] == 1 and top + (top - 1) * (k - 1) == i)
                or (how_many[1] == 1 and top * (k - 1) + 1 == i)):
            best = i
    return best


# --- tests ---
import random
from collections import Counter


def longest_by_trying(nums):
    # every prefix, every element removed, counts compared
    best = 0
    for i in range(1, len(nums) + 1):
        pre = nums[:i]
        if any(len(set(Counter(pre[:j] + pre[j + 1:]).values())) <= 1 for j in range(i)):
            best = i
    return best


assert one_removal_from_even([8, 1, 8, 1, 3, 8, 1, 3, 3, 6]) == 10
assert one_removal_from_even([3, 1, 3, 2, 1, 2, 5, 5, 3]) == 9
assert one_removal_from_even([5, 3, 5, 3, 7, 3, 5, 7]) == 7
for nums, length in [
    ([7, 7, 7], 3),               # one distinct value
    ([1, 2], 2),                  # all counts one
    ([4, 4, 2, 2], 3),            # the full list has no removal that works
    ([6, 6, 6, 6, 9, 9], 5),
]:
    assert one_removal_from_even(nums) == length, nums

rng = random.Random(1224)
for _ in range(300):
    nums = [rng.randint(1, 3) for _ in range(rng.randint(2, 9))]
    assert one_removal_from_even(nums) == longest_by_trying(nums), nums
