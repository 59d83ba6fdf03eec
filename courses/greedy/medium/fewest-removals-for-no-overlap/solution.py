def fewest_removals(intervals):
    kept = 0
    last_end = float("-inf")
    for start, end in sorted(intervals, key=lambda iv: iv[1]):
        if start >= last_end:
            kept += 1
            last_end = end
    return len(intervals) - kept


# --- tests ---
import itertools
import random

assert fewest_removals([[4, 9], [1, 5], [5, 7], [7, 10], [2, 4]]) == 2
assert fewest_removals([[2, 6], [3, 5], [4, 8]]) == 2
assert fewest_removals([[3, 8], [3, 8]]) == 1
assert fewest_removals([[0, 30], [1, 3], [4, 6], [7, 9]]) == 1
assert fewest_removals([[5, 6]]) == 0
assert fewest_removals([[-6, -2], [-2, 0], [0, 3]]) == 0
assert fewest_removals([[1, 4], [1, 4], [1, 4], [1, 4]]) == 3


def removals_by_trial(intervals):
    def apart(a, b):
        return a[1] <= b[0] or b[1] <= a[0]

    for k in range(len(intervals), 0, -1):
        for kept in itertools.combinations(intervals, k):
            if all(apart(a, b) for a, b in itertools.combinations(kept, 2)):
                return len(intervals) - k
    return 0


rng = random.Random(9)
for _ in range(300):
    intervals = []
    for _ in range(rng.randint(1, 7)):
        a = rng.randint(-5, 5)
        intervals.append([a, a + rng.randint(1, 5)])
    assert fewest_removals(intervals) == removals_by_trial(intervals), intervals
