def closest_pair(points):
    pts = sorted(points)

    def solve(lo, hi):
        if hi - lo <= 3:
            best = float("inf")
            for i in range(lo, hi):
                for j in range(i + 1, hi):
                    dx, dy = pts[i][0] - pts[j][0], pts[i][1] - pts[j][1]
                    best = min(best, dx * dx + dy * dy)
            return best, sorted(pts[lo:hi], key=lambda p: p[1])
        mid = (lo + hi) // 2
        mid_x = pts[mid][0]
        d1, left = solve(lo, mid)
        d2, right = solve(mid, hi)
        d = min(d1, d2)
        merged, i, j = [], 0, 0
        while i < len(left) or j < len(right):
            if j == len(right) or (i < len(left) and left[i][1] <= right[j][1]):
                merged.append(left[i])
                i += 1
            else:
                merged.append(right[j])
                j += 1
        strip = [p for p in merged if (p[0] - mid_x) ** 2 < d]
        for a in range(len(strip)):
            for b in range(a + 1, len(strip)):
                dy = strip[b][1] - strip[a][1]
                if dy * dy >= d:
                    break
                dx = strip[b][0] - strip[a][0]
                d = min(d, dx * dx + dy * dy)
        return d, merged

    return solve(0, len(pts))[0]


# --- tests ---
import random

assert closest_pair([(0, 0), (5, 4), (3, 1), (9, 9), (4, 2)]) == 2
assert closest_pair([(1, 1), (1, 1)]) == 0
assert closest_pair([(-10 ** 8, -10 ** 8), (10 ** 8, 10 ** 8)]) == 8 * 10 ** 16
assert closest_pair([(0, 0), (0, 7), (0, 3)]) == 9          # all on one vertical line

rng = random.Random(9)
for _ in range(60):
    cloud = [(rng.randint(-50, 50), rng.randint(-50, 50)) for _ in range(rng.randint(2, 40))]
    brute = min((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2
                for i, a in enumerate(cloud) for b in cloud[i + 1:])
    assert closest_pair(cloud) == brute
