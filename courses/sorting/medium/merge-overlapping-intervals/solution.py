def merge_intervals(intervals):
    out = []
    for start, end in sorted(intervals):
        if not out or start > out[-1][1]:
            out.append([start, end])
        else:
            out[-1][1] = max(out[-1][1], end)
    return out


# --- tests ---
import random

assert merge_intervals([[6, 9], [1, 4], [3, 5], [12, 14], [9, 10]]) == [[1, 5], [6, 10], [12, 14]]
assert merge_intervals([[2, 7], [3, 4]]) == [[2, 7]]
assert merge_intervals([]) == []
assert merge_intervals([[5, 5]]) == [[5, 5]]
assert merge_intervals([[1, 2], [3, 4]]) == [[1, 2], [3, 4]]      # a gap between 2 and 3


def merge_by_points(intervals):
    # Mark the doubled coordinates 2a..2b; touching intervals share a mark, a gap leaves one out.
    marked = sorted({x for a, b in intervals for x in range(2 * a, 2 * b + 1)})
    out = []
    for x in marked:
        if out and x == out[-1][1] + 1:
            out[-1][1] = x
        else:
            out.append([x, x])
    return [[a // 2, b // 2] for a, b in out]


rng = random.Random(65)
for _ in range(300):
    intervals = []
    for _ in range(rng.randint(0, 6)):
        a = rng.randint(-6, 6)
        intervals.append([a, a + rng.randint(0, 4)])
    assert merge_intervals(intervals) == merge_by_points(intervals), intervals
