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
assert range_sums_in_bounds([-2, 5, -1], -2, 2) == 3
assert range_sums_in_bounds([0], 0, 0) == 1
assert range_sums_in_bounds([1, 2, 3], 10, 20) == 0
import random
random.seed(2)
for _ in range(100):
    a = [random.randint(-5, 5) for _ in range(random.randint(1, 12))]
    lo = random.randint(-6, 3)
    hi = lo + random.randint(0, 6)
    brute = sum(1 for i in range(len(a)) for j in range(i, len(a)) if lo <= sum(a[i:j + 1]) <= hi)
    assert range_sums_in_bounds(a, lo, hi) == brute
