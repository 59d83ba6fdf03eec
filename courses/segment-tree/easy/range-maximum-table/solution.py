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
assert range_maxima([2, 7, 1, 8, 2, 8], [(0, 2), (2, 3), (4, 4)]) == [7, 8, 2]
assert range_maxima([5], [(0, 0)]) == [5]
assert range_maxima([-3, -1, -2], [(0, 2), (2, 2)]) == [-1, -2]
sample = [(i * 17) % 23 for i in range(37)]
assert range_maxima(sample, [(a, b) for a in range(37) for b in range(a, 37)]) == [
    max(sample[a:b + 1]) for a in range(37) for b in range(a, 37)]
