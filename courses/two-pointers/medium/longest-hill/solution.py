def longest_hill(a):
    n = len(a)
    best = 0
    start = 0
    while start < n - 1:
        end = start
        if a[end + 1] > a[end]:
            while end + 1 < n and a[end + 1] > a[end]:
                end += 1
            if end + 1 < n and a[end + 1] < a[end]:
                while end + 1 < n and a[end + 1] < a[end]:
                    end += 1
                best = max(best, end - start + 1)
        start = max(end, start + 1)
    return best


# --- tests ---
import random

cases = [
    ([5, 1, 3, 6, 4, 2, 2, 7, 8, 3], 5),
    ([4, 4, 5, 5, 4], 0),             # flat top
    ([1, 2, 3], 0),                   # rising only
    ([], 0),
    ([3, 2, 1], 0),
    ([0, 1, 0, 1, 0], 3),             # hills share their base
    ([1, 3, 2, 2, 1, 5, 9, 4], 4),
]
for a, expected in cases:
    assert longest_hill(a) == expected, a


# Cross-check: test every stretch against the definition.
def is_hill(b):
    k = b.index(max(b))
    return (len(b) >= 3 and 0 < k < len(b) - 1
            and all(b[t] < b[t + 1] for t in range(k))
            and all(b[t] > b[t + 1] for t in range(k, len(b) - 1)))


def brute(a):
    return max([j - i for i in range(len(a)) for j in range(i + 3, len(a) + 1) if is_hill(a[i:j])], default=0)


rng = random.Random(845)
for _ in range(300):
    a = [rng.randint(0, 4) for _ in range(rng.randint(0, 12))]
    assert longest_hill(a) == brute(a), a

# One hill spanning the whole list.
assert longest_hill(list(range(15000)) + list(range(14999, -1, -1))[1:]) == 29999
