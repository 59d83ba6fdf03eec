from collections import deque


def best_pair_score(points, k):
    window = deque()
    best = float("-inf")
    for x, y in points:
        while window and window[0][1] < x - k:
            window.popleft()
        if window:
            best = max(best, y + x + window[0][0])
        while window and window[-1][0] <= y - x:
            window.pop()
        window.append((y - x, x))
    return best


# --- tests ---
import random

P = [(0, 4), (2, 1), (3, 6), (7, 2), (8, 5)]
assert best_pair_score(P, 3) == 13
assert best_pair_score(P, 1) == 8
assert best_pair_score([(1, 5), (2, 5)], 1) == 11
assert best_pair_score([(-5 * 10 ** 7, 0), (5 * 10 ** 7, 0)], 10 ** 8) == 10 ** 8

rng = random.Random(1100)
for _ in range(300):
    xs = sorted(rng.sample(range(50), rng.randint(2, 10)))
    pts = [(x, rng.randint(-20, 20)) for x in xs]
    k = rng.randint(0, 20)
    pairs = [a[1] + b[1] + b[0] - a[0] for i, a in enumerate(pts) for b in pts[i + 1:] if b[0] - a[0] <= k]
    if pairs:
        assert best_pair_score(pts, k) == max(pairs), (pts, k)
