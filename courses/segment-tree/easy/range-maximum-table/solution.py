def range_maxima(nums, queries):
    n = len(nums)
    tree = [0] * n + list(nums)
    for p in range(n - 1, 0, -1):
        tree[p] = max(tree[2 * p], tree[2 * p + 1])
    out = []
    for i, j in queries:
        lo, hi = i + n, j + 1 + n
        best = None
        while lo < hi:
            if lo & 1:
                best = tree[lo] if best is None else max(best, tree[lo])
                lo += 1
            if hi & 1:
                hi -= 1
                best = tree[hi] if best is None else max(best, tree[hi])
            lo //= 2
            hi //= 2
        out.append(best)
    return out


# --- tests ---
import random

assert range_maxima([3, -4, 9, 0, 9, 5, -1], [(0, 1), (1, 3), (3, 6), (5, 5)]) == [3, 9, 9, 5]
assert range_maxima([-5, -2, -8], [(0, 2), (2, 2)]) == [-2, -8]     # no 0 sneaks in
assert range_maxima([5], [(0, 0)]) == [5]

# Every range of lists of awkward lengths (not powers of two) against a direct scan.
rng = random.Random(239)
for n in (2, 3, 5, 7, 12, 37):
    nums = [rng.randint(-50, 50) for _ in range(n)]
    queries = [(a, b) for a in range(n) for b in range(a, n)]
    assert range_maxima(nums, queries) == [max(nums[a:b + 1]) for a, b in queries], nums
