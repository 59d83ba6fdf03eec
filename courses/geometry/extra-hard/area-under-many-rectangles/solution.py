from bisect import bisect_left

MOD = 10 ** 9 + 7


def area_under_rectangles(rects):
    ys = sorted({y for _, y1, _, y2 in rects for y in (y1, y2)})
    cover = [0] * (len(ys) - 1)
    events = sorted((x, d, y1, y2) for x1, y1, x2, y2 in rects for x, d in ((x1, 1), (x2, -1)))
    area, prev_x = 0, events[0][0]
    for x, d, y1, y2 in events:
        covered = sum(ys[i + 1] - ys[i] for i, c in enumerate(cover) if c > 0)
        area = (area + (x - prev_x) * covered) % MOD
        for i in range(bisect_left(ys, y1), bisect_left(ys, y2)):
            cover[i] += d
        prev_x = x
    return area


# --- tests ---
import random


def by_cells(rects):
    cells = {(x, y) for x1, y1, x2, y2 in rects for x in range(x1, x2) for y in range(y1, y2)}
    return len(cells)


assert area_under_rectangles([(0, 0, 3, 2), (1, 1, 4, 3), (2, 0, 5, 1)]) == 12
assert area_under_rectangles([(0, 0, 200000, 300000), (100000, 0, 300000, 300000)]) == 999999377
assert area_under_rectangles([(0, 0, 2, 2), (0, 0, 2, 2)]) == 4
assert area_under_rectangles([(0, 0, 1, 1), (5, 5, 6, 7)]) == 3
assert area_under_rectangles([(0, 0, 2 * 10 ** 9, 2 * 10 ** 9)]) == 4 * 10 ** 18 % MOD

rng = random.Random(106)
for _ in range(100):
    rs = [(a, b, a + rng.randint(1, 6), b + rng.randint(1, 6)) for a, b in
          ((rng.randint(0, 9), rng.randint(0, 9)) for _ in range(rng.randint(1, 6)))]
    assert area_under_rectangles(rs) == by_cells(rs), rs
