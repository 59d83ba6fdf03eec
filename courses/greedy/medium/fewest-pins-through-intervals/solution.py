def fewest_pins(intervals):
    pins = 0
    last_pin = float("-inf")
    for start, end in sorted(intervals, key=lambda iv: iv[1]):
        if start > last_pin:            # not pierced by the last pin
            pins += 1
            last_pin = end
    return pins


# --- tests ---
import itertools
import random

assert fewest_pins([[3, 7], [1, 4], [6, 9], [10, 12], [8, 11]]) == 3
assert fewest_pins([[2, 5], [5, 8]]) == 1
assert fewest_pins([[1, 10], [2, 3], [4, 5]]) == 2
assert fewest_pins([[4, 4]]) == 1
assert fewest_pins([[-9, -7], [-7, -7], [-8, 0]]) == 1
assert fewest_pins([[0, 2], [3, 6], [8, 9], [11, 15]]) == 4


def pins_by_trial(intervals):
    points = range(min(a for a, _ in intervals), max(b for _, b in intervals) + 1)
    for k in range(1, len(intervals) + 1):
        for pins in itertools.combinations(points, k):
            if all(any(a <= x <= b for x in pins) for a, b in intervals):
                return k


rng = random.Random(6)
for _ in range(300):
    intervals = []
    for _ in range(rng.randint(1, 6)):
        a = rng.randint(0, 7)
        intervals.append([a, a + rng.randint(0, 3)])
    assert fewest_pins(intervals) == pins_by_trial(intervals), intervals
