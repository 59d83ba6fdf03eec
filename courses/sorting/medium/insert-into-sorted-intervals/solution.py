def insert_interval(intervals, new):
    start, end = new
    out, i, n = [], 0, len(intervals)
    while i < n and intervals[i][1] < start:          # ends before the new one begins
        out.append(list(intervals[i]))
        i += 1
    while i < n and intervals[i][0] <= end:           # overlaps or touches: absorb it
        start = min(start, intervals[i][0])
        end = max(end, intervals[i][1])
        i += 1
    out.append([start, end])
    out.extend(list(iv) for iv in intervals[i:])      # starts after the merged one ends
    return out


# --- tests ---
import random

assert insert_interval([[-3, -1], [2, 4], [7, 10], [13, 14], [18, 20]], [4, 13]) == [[-3, -1], [2, 14], [18, 20]]
assert insert_interval([[1, 2], [4, 6], [8, 9], [12, 15]], [5, 8]) == [[1, 2], [4, 9], [12, 15]]
assert insert_interval([[3, 5], [10, 11]], [6, 8]) == [[3, 5], [6, 8], [10, 11]]
assert insert_interval([], [2, 3]) == [[2, 3]]
assert insert_interval([[4, 5]], [0, 1]) == [[0, 1], [4, 5]]
assert insert_interval([[4, 5]], [7, 9]) == [[4, 5], [7, 9]]
assert insert_interval([[1, 3], [5, 7], [9, 11]], [0, 20]) == [[0, 20]]
assert insert_interval([[1, 3], [6, 8]], [3, 6]) == [[1, 8]]


def insert_by_points(intervals, new):
    # Mark the doubled coordinates; touching intervals share a mark, a gap leaves one unmarked.
    marked = sorted({x for a, b in intervals + [new] for x in range(2 * a, 2 * b + 1)})
    out = []
    for x in marked:
        if out and x == out[-1][1] + 1:
            out[-1][1] = x
        else:
            out.append([x, x])
    return [[a // 2, b // 2] for a, b in out]


rng = random.Random(66)
for _ in range(300):
    points = sorted(rng.sample(range(-10, 11), 2 * rng.randint(0, 4)))
    intervals = [[points[k], points[k + 1]] for k in range(0, len(points), 2)
                 if k == 0 or points[k] > points[k - 1] + 1]    # keep them apart, not touching
    a = rng.randint(-12, 12)
    new = [a, a + rng.randint(0, 6)]
    assert insert_interval(intervals, new) == insert_by_points(intervals, new), (intervals, new)
