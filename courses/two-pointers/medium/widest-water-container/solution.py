def most_water(heights):
    lo, hi = 0, len(heights) - 1
    best = 0
    while lo < hi:
        best = max(best, min(heights[lo], heights[hi]) * (hi - lo))
        if heights[lo] < heights[hi]:
            lo += 1
        else:
            hi -= 1
    return best


# --- tests ---
import random

cases = [
    ([2, 7, 3, 9, 1, 8, 4], 28),
    ([3, 8], 3),
    ([5, 5], 5),
    ([0, 3, 0], 0),
    ([1, 2, 4, 3], 4),
    ([4, 9, 2, 8, 3], 16),
    ([6, 6, 6, 6], 18),          # ties: either pointer may move
]
for heights, expected in cases:
    assert most_water(heights) == expected, heights

rng = random.Random(11)
for _ in range(300):
    h = [rng.randint(0, 9) for _ in range(rng.randint(2, 12))]
    brute = max(min(h[i], h[j]) * (j - i) for i in range(len(h)) for j in range(i + 1, len(h)))
    assert most_water(h) == brute, h

# Rising walls: the best pair is not the outermost one.
assert most_water(list(range(1, 80001))) == max(i * (80000 - i) for i in range(1, 80001))
