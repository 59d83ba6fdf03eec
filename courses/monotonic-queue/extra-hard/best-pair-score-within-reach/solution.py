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
assert best_pair_score([(1, 3), (2, 0), (5, 10), (6, -10)], 1) == 4
assert best_pair_score([(0, 0), (3, 0), (9, 2)], 3) == 3
assert best_pair_score([(1, 5), (2, 5)], 1) == 11
import random
random.seed(8)
for _ in range(100):
    xs = sorted(random.sample(range(50), random.randint(2, 10)))
    pts = [(x, random.randint(-20, 20)) for x in xs]
    k = random.randint(0, 20)
    pairs = [a[1] + b[1] + b[0] - a[0] for i, a in enumerate(pts) for b in pts[i + 1:] if b[0] - a[0] <= k]
    if pairs:
        assert best_pair_score(pts, k) == max(pairs)
