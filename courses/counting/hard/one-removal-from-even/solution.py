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
from collections import Counter


def brute(nums):
    best = 0
    for i in range(1, len(nums) + 1):
        pre = nums[:i]
        for j in range(i):
            c = Counter(pre[:j] + pre[j + 1:])
            if len(set(c.values())) <= 1:
                best = i
                break
    return best


assert one_removal_from_even([4, 4, 6, 6, 9, 8, 8, 9]) == 7
assert one_removal_from_even([6, 6, 6, 7, 7, 7, 8, 8, 8, 9]) == 10
assert one_removal_from_even([7, 7, 7]) == 3
assert one_removal_from_even([1, 2]) == 2
import random
for _ in range(200):
    arr = [random.randint(1, 3) for _ in range(random.randint(2, 9))]
    assert one_removal_from_even(arr) == brute(arr), arr
