def people_seen(heights):
    out = [0] * len(heights)
    stack = []
    for i in range(len(heights) - 1, -1, -1):
        seen = 0
        while stack and stack[-1] < heights[i]:
            stack.pop()
            seen += 1
        if stack:
            seen += 1
        out[i] = seen
        stack.append(heights[i])
    return out


# --- tests ---
import random

assert people_seen([8, 3, 1, 6, 2, 9, 4, 7]) == [3, 2, 1, 2, 1, 2, 1, 0]
assert people_seen([7, 3, 5, 2, 9, 4, 6]) == [3, 1, 2, 1, 2, 1, 0]
assert people_seen([4, 8, 6, 1]) == [1, 1, 1, 0]
assert people_seen([5]) == [0]
assert people_seen([1, 2, 3]) == [1, 1, 0]
assert people_seen([3, 2, 1]) == [1, 1, 0]


def brute(heights):
    # Person i sees j when everyone strictly between is shorter than both.
    n = len(heights)
    return [sum(all(heights[m] < min(heights[i], heights[j]) for m in range(i + 1, j))
                for j in range(i + 1, n)) for i in range(n)]


rng = random.Random(4418)
for _ in range(300):
    heights = rng.sample(range(1, 40), rng.randint(1, 10))
    assert people_seen(heights) == brute(heights), heights
