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
random.seed(94)                       # the pivots are random; fix them so a failure repeats

assert kth_largest([9, 4, 7, 1, 7, 3], 2) == 7
assert kth_largest([9, 4, 7, 1, 7, 3], 3) == 7
assert kth_largest([6, -2, 0], 3) == -2
assert kth_largest([7], 1) == 7
assert kth_largest([5, 5, 5, 5], 3) == 5
assert kth_largest([8, 8, 2], 2) == 8

rng = random.Random(95)
for _ in range(300):
    nums = [rng.randint(-5, 5) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, len(nums))
    assert kth_largest(nums, k) == sorted(nums, reverse=True)[k - 1], (nums, k)
