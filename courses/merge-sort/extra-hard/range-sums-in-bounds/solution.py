def range_sums_in_bounds(nums, lower, upper):
    prefix = [0]
    for x in nums:
        prefix.append(prefix[-1] + x)

    def sort(a):
        if len(a) <= 1:
            return a, 0
        mid = len(a) // 2
        left, cl = sort(a[:mid])
        right, cr = sort(a[mid:])
        count = cl + cr
        start = end = 0
        for value in left:
            while start < len(right) and right[start] < value + lower:
                start += 1
            while end < len(right) and right[end] <= value + upper:
                end += 1
            count += end - start
        merged, i, j = [], 0, 0
        while i < len(left) and j < len(right):
            if left[i] <= right[j]:
                merged.append(left[i])
                i += 1
            else:
                merged.append(right[j])
                j += 1
        merged.extend(left[i:])
        merged.extend(right[j:])
        return merged, count

    return sort(prefix)[1]


# --- tests ---
import random

assert range_sums_in_bounds([3, -4, 2, 1], -1, 1) == 4
assert range_sums_in_bounds([5, 5], 0, 4) == 0
for nums, lower, upper, count in [
    ([0], 0, 0, 1),
    ([1, 2, 3], 10, 20, 0),
    ([-1, -1], -2, -1, 3),                    # negative bounds
    ([10 ** 9] * 3, 3 * 10 ** 9, 3 * 10 ** 9, 1),
]:
    assert range_sums_in_bounds(nums, lower, upper) == count, nums

rng = random.Random(2)
for _ in range(300):
    a = [rng.randint(-5, 5) for _ in range(rng.randint(1, 12))]
    lo = rng.randint(-6, 3)
    hi = lo + rng.randint(0, 6)
    brute = sum(1 for i in range(len(a)) for j in range(i, len(a)) if lo <= sum(a[i:j + 1]) <= hi)
    assert range_sums_in_bounds(a, lo, hi) == brute, (a, lo, hi)
