def common_sorted(a, b):
    i = j = 0
    out = []
    while i < len(a) and j < len(b):
        if a[i] < b[j]:
            i += 1
        elif a[i] > b[j]:
            j += 1
        else:
            out.append(a[i])
            i += 1
            j += 1
    return out


# --- tests ---
import random
from collections import Counter

assert common_sorted([-1, 4, 4, 4, 7, 9], [0, 4, 4, 9, 9]) == [4, 4, 9]
assert common_sorted([2, 6], [3, 5]) == []
for a, b, common in [([], [1, 2], []), ([4], [4], [4]), ([1, 1, 1], [1], [1]), ([5, 6], [5, 6], [5, 6])]:
    assert common_sorted(a, b) == common, (a, b)

rng = random.Random(350)
for _ in range(300):
    a = sorted(rng.randint(0, 5) for _ in range(rng.randint(0, 8)))
    b = sorted(rng.randint(0, 5) for _ in range(rng.randint(0, 8)))
    assert common_sorted(a, b) == sorted((Counter(a) & Counter(b)).elements()), (a, b)
