def merge_into_first(a, m, b, n):
    i, j, k = m - 1, n - 1, m + n - 1
    while j >= 0:
        if i >= 0 and a[i] > b[j]:
            a[k] = a[i]
            i -= 1
        else:
            a[k] = b[j]
            j -= 1
        k -= 1
    return a


# --- tests ---
import random

assert merge_into_first([3, 8, 11, 0, 0], 3, [1, 9], 2) == [1, 3, 8, 9, 11]
assert merge_into_first([0, 0], 0, [4, 6], 2) == [4, 6]
for a, m, b, merged in [
    ([4, 5], 2, [], [4, 5]),
    ([4, 5, 6, 0, 0, 0], 3, [1, 2, 3], [1, 2, 3, 4, 5, 6]),   # all of b goes first
    ([5, 0], 1, [5], [5, 5]),
    ([-2, 0, 0], 1, [-7, 3], [-7, -2, 3]),
]:
    assert merge_into_first(a, m, b, len(b)) == merged, (a, b)

rng = random.Random(88)
for _ in range(300):
    own = sorted(rng.randint(-5, 5) for _ in range(rng.randint(0, 6)))
    b = sorted(rng.randint(-5, 5) for _ in range(rng.randint(0, 6)))
    a = own + [0] * len(b)
    assert merge_into_first(a, len(own), b, len(b)) == sorted(own + b), (own, b)
