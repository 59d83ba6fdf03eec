import random


def kth_largest(nums, k):
    items = list(nums)
    while True:
        pivot = random.choice(items)
        big = [x for x in items if x > pivot]
        same = [x for x in items if x == pivot]
        if k <= len(big):
            items = big
        elif k <= len(big) + len(same):
            return pivot
        else:
            k -= len(big) + len(same)
            items = [x for x in items if x < pivot]


# --- tests ---
assert kth_largest([3, 2, 1, 5, 6, 4], 2) == 5
assert kth_largest([3, 2, 3, 1, 2, 4, 5, 5, 6], 4) == 4
assert kth_largest([7], 1) == 7
assert kth_largest([5, 5, 5, 5], 3) == 5
assert kth_largest([-1, -2, -3], 3) == -3
