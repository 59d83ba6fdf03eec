def smallest_positions(nums, queries):
    n = len(nums)
    tree = [None] * n + [(v, k) for k, v in enumerate(nums)]
    for p in range(n - 1, 0, -1):
        tree[p] = min(tree[2 * p], tree[2 * p + 1])
    out = []
    for i, j in queries:
        best = (float("inf"), n)
        lo, hi = i + n, j + 1 + n
        while lo < hi:
            if lo & 1:
                best = min(best, tree[lo])
                lo += 1
            if hi & 1:
                hi -= 1
                best = min(best, tree[hi])
            lo //= 2
            hi //= 2
        out.append(best[1])
    return out


# --- tests ---
import random

assert smallest_positions([6, 2, 8, 2, 5, 1, 7], [(0, 4), (2, 4), (4, 6), (3, 3)]) == [1, 3, 5, 3]
assert smallest_positions([4, 4, 4], [(0, 2), (1, 2)]) == [0, 1]
assert smallest_positions([4, 2, 2, 9], [(0, 2), (2, 3)]) == [1, 2]   # the walk meets position 2 first
assert smallest_positions([-7], [(0, 0)]) == [0]


# Cross-check: for every range, the leftmost position of the minimum found by a scan.
def brute(nums, i, j):
    window = nums[i:j + 1]
    return i + window.index(min(window))


rng = random.Random(7)
for n in (2, 3, 5, 6, 11, 20):
    nums = [rng.randint(-3, 3) for _ in range(n)]
    queries = [(a, b) for a in range(n) for b in range(a, n)]
    assert smallest_positions(nums, queries) == [brute(nums, a, b) for a, b in queries], nums
