def pairs_within_drift(a, b, d):
    c = [x - y for x, y in zip(a, b)]

    def sort(v):
        if len(v) <= 1:
            return v, 0
        mid = len(v) // 2
        left, x = sort(v[:mid])
        right, y = sort(v[mid:])
        count = x + y
        p = 0
        for r in right:
            while p < len(left) and left[p] <= r + d:
                p += 1
            count += p
        merged = []
        i = j = 0
        while i < len(left) and j < len(right):
            if left[i] <= right[j]:
                merged.append(left[i])
                i += 1
            else:
                merged.append(right[j])
                j += 1
        return merged + left[i:] + right[j:], count

    return sort(c)[1]


def _slow(a, b, d):
    n = len(a)
    return sum(a[i] - a[j] <= b[i] - b[j] + d for i in range(n) for j in range(i + 1, n))


# --- tests ---
assert pairs_within_drift([3, 2, 5], [2, 2, 1], 1) == 3
assert pairs_within_drift([3, -1], [-2, 2], -1) == 0
assert pairs_within_drift([0, 0, 0], [0, 0, 0], 0) == 3
xs = [(i * 13) % 7 - 3 for i in range(40)]
ys = [(i * 5) % 11 - 5 for i in range(40)]
assert all(pairs_within_drift(xs, ys, d) == _slow(xs, ys, d) for d in (-3, 0, 2))
