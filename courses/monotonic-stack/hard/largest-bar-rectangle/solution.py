def largest_rectangle(heights):
    stack = []
    best = 0
    for i, h in enumerate(list(heights) + [0]):
        while stack and heights[stack[-1]] > h:
            j = stack.pop()
            left = stack[-1] if stack else -1
            best = max(best, heights[j] * (i - left - 1))
        stack.append(i)
    return best


# --- tests ---
import random

assert largest_rectangle([2, 7, 6, 6, 1, 5, 4, 4]) == 18
assert largest_rectangle([2, 0, 2]) == 2
assert largest_rectangle([]) == 0
assert largest_rectangle([1, 2, 3]) == 4
assert largest_rectangle([3, 3, 3]) == 9
assert largest_rectangle([0]) == 0
assert largest_rectangle([20000] * 60000) == 20000 * 60000


def brute(heights):
    # Every range of bars, as high as its lowest bar.
    n = len(heights)
    return max([0] + [min(heights[i:j + 1]) * (j - i + 1) for i in range(n) for j in range(i, n)])


rng = random.Random(9921)
for _ in range(300):
    heights = [rng.randint(0, 5) for _ in range(rng.randint(0, 10))]
    assert largest_rectangle(heights) == brute(heights), heights
