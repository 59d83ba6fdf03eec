from collections import deque


def coldest_recent(temps, k):
    window = deque()
    out = []
    for i, t in enumerate(temps):
        while window and temps[window[-1]] >= t:
            window.pop()
        window.append(i)
        if window[0] <= i - k:
            window.popleft()
        out.append(temps[window[0]])
    return out


# --- tests ---
import random

assert coldest_recent([6, 9, 4, 4, 8, 7, 10], 3) == [6, 6, 4, 4, 4, 4, 7]
assert coldest_recent([2, 5, 1], 1) == [2, 5, 1]
assert coldest_recent([1, 2, 3, 4], 2) == [1, 1, 2, 3]
assert coldest_recent([3, 3, 3], 2) == [3, 3, 3]

rng = random.Random(1011)
for _ in range(300):
    temps = [rng.randint(-5, 5) for _ in range(rng.randint(1, 12))]
    k = rng.randint(1, len(temps))
    expect = [min(temps[max(0, i - k + 1):i + 1]) for i in range(len(temps))]
    assert coldest_recent(temps, k) == expect, (temps, k)
