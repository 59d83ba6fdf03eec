def median_two_sorted(a, b):
    if len(a) > len(b):
        a, b = b, a
    m, n = len(a), len(b)
    half = (m + n + 1) // 2
    inf = float("inf")
    lo, hi = 0, m
    while True:
        i = (lo + hi) // 2
        j = half - i
        a_left = a[i - 1] if i > 0 else -inf
        a_right = a[i] if i < m else inf
        b_left = b[j - 1] if j > 0 else -inf
        b_right = b[j] if j < n else inf
        if a_left > b_right:
            hi = i - 1
        elif b_left > a_right:
            lo = i + 1
        else:
            left = max(a_left, b_left)
            if (m + n) % 2:
                return float(left)
            return (left + min(a_right, b_right)) / 2


# --- tests ---
import random

assert median_two_sorted([2, 9, 14], [5, 6]) == 6.0
assert median_two_sorted([-3, 0], [1, 5, 8, 10]) == 3.0
assert median_two_sorted([], [7]) == 7.0
for a, b, median in [
    ([7, 8, 9], [], 8.0),
    ([1, 1, 1], [1, 1], 1.0),
    ([2, 4], [6, 8], 5.0),             # the cut falls between the lists
    ([10], [1, 2, 3], 2.5),
]:
    assert median_two_sorted(a, b) == median, (a, b)

rng = random.Random(11)
for _ in range(300):
    a = sorted(rng.randint(-20, 20) for _ in range(rng.randint(0, 6)))
    b = sorted(rng.randint(-20, 20) for _ in range(rng.randint(0 if a else 1, 6)))
    merged = sorted(a + b)
    k = len(merged)
    want = merged[k // 2] if k % 2 else (merged[k // 2 - 1] + merged[k // 2]) / 2
    assert median_two_sorted(a, b) == want, (a, b)
