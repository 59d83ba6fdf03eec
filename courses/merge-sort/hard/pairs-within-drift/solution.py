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


# --- tests ---
import random

assert pairs_within_drift([4, 1, 6], [1, 3, 2], 0) == 2
assert pairs_within_drift([4, 1, 6], [1, 3, 2], -5) == 1
for a, b, d, count in [
    ([0, 0, 0], [0, 0, 0], 0, 3),     # equality counts
    ([5, 0], [0, 0], 4, 0),           # 5 - 0 <= 0 - 0 + 4 fails
    ([5, 0], [0, 0], 5, 1),
]:
    assert pairs_within_drift(a, b, d) == count, (a, b, d)


def pairs_by_loops(a, b, d):
    n = len(a)
    return sum(a[i] - a[j] <= b[i] - b[j] + d for i in range(n) for j in range(i + 1, n))


rng = random.Random(2426)
for _ in range(300):
    n = rng.randint(2, 9)
    a = [rng.randint(-5, 5) for _ in range(n)]
    b = [rng.randint(-5, 5) for _ in range(n)]
    d = rng.randint(-4, 4)
    assert pairs_within_drift(a, b, d) == pairs_by_loops(a, b, d), (a, b, d)
