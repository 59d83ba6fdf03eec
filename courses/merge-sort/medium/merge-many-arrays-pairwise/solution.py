def merge_two(a, b):
    out = []
    i = j = 0
    while i < len(a) and j < len(b):
        if a[i] <= b[j]:
            out.append(a[i])
            i += 1
        else:
            out.append(b[j])
            j += 1
    return out + a[i:] + b[j:]


def merge_many(arrays):
    if not arrays:
        return []
    while len(arrays) > 1:
        nxt = [merge_two(arrays[i], arrays[i + 1]) for i in range(0, len(arrays) - 1, 2)]
        if len(arrays) % 2:
            nxt.append(arrays[-1])
        arrays = nxt
    return list(arrays[0])


# --- tests ---
import random

assert merge_many([[1, 4, 9], [2, 3], [], [0, 10]]) == [0, 1, 2, 3, 4, 9, 10]
assert merge_many([[5], [-2, 5], [7, 7]]) == [-2, 5, 5, 7, 7]
for arrays, merged in [
    ([], []),
    ([[5]], [5]),
    ([[], []], []),
    ([[3], [2], [1], [0], [-1]], [-1, 0, 1, 2, 3]),   # an odd count in two rounds
]:
    assert merge_many(arrays) == merged, arrays

rng = random.Random(23)
for _ in range(300):
    arrays = [sorted(rng.randint(-9, 9) for _ in range(rng.randint(0, 4))) for _ in range(rng.randint(0, 7))]
    assert merge_many(arrays) == sorted(x for a in arrays for x in a), arrays
