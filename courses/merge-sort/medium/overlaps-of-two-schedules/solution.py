def schedule_overlaps(a, b):
    i = j = 0
    out = []
    while i < len(a) and j < len(b):
        lo = max(a[i][0], b[j][0])
        hi = min(a[i][1], b[j][1])
        if lo <= hi:
            out.append([lo, hi])
        if a[i][1] < b[j][1]:
            i += 1
        else:
            j += 1
    return out


# --- tests ---
import random

assert schedule_overlaps([[1, 4], [7, 12], [15, 16]], [[3, 8], [10, 15]]) == [[3, 4], [7, 8], [10, 12], [15, 15]]
assert schedule_overlaps([[2, 3]], [[4, 6]]) == []
for a, b, common in [
    ([], [[1, 2]], []),
    ([[1, 10]], [[2, 3], [5, 6]], [[2, 3], [5, 6]]),     # one long interval covers several
    ([[0, 5]], [[5, 9]], [[5, 5]]),                      # touching ends
    ([[4, 4]], [[4, 4]], [[4, 4]]),
]:
    assert schedule_overlaps(a, b) == common, (a, b)


def random_schedule(rng):
    out, t = [], rng.randint(0, 3)
    for _ in range(rng.randint(0, 4)):
        start = t
        end = start + rng.randint(0, 3)
        out.append([start, end])
        t = end + rng.randint(1, 3)
    return out


rng = random.Random(986)
for _ in range(300):
    a, b = random_schedule(rng), random_schedule(rng)
    pairs = sorted([max(x[0], y[0]), min(x[1], y[1])] for x in a for y in b if max(x[0], y[0]) <= min(x[1], y[1]))
    assert schedule_overlaps(a, b) == pairs, (a, b)
