def rain_between(heights):
    lo, hi = 0, len(heights) - 1
    left_max = right_max = 0
    water = 0
    while lo < hi:
        if heights[lo] < heights[hi]:
            left_max = max(left_max, heights[lo])
            water += left_max - heights[lo]
            lo += 1
        else:
            right_max = max(right_max, heights[hi])
            water += right_max - heights[hi]
            hi -= 1
    return water


# --- tests ---
import random

cases = [
    ([3, 0, 1, 4, 0, 2, 0, 1], 8),
    ([5, 1, 2, 0, 3], 6),
    ([1, 2, 3, 2, 1], 0),
    ([], 0),
    ([3], 0),
    ([5, 0, 0, 5], 10),
    ([2, 0, 2, 0, 2], 4),        # equal walls on both sides
]
for heights, expected in cases:
    assert rain_between(heights) == expected, heights


def brute(h):
    return sum(min(max(h[:i + 1]), max(h[i:])) - h[i] for i in range(len(h)))


rng = random.Random(42)
for _ in range(300):
    h = [rng.randint(0, 6) for _ in range(rng.randint(0, 12))]
    assert rain_between(h) == brute(h), h

# A wide basin: 29,998 bars of height 0 between two walls of 50,000.
assert rain_between([50000] + [0] * 29998 + [50000]) == 50000 * 29998
