def city_outline(buildings):
    def outline(lo, hi):
        if lo > hi:
            return []
        if lo == hi:
            l, r, h = buildings[lo]
            return [[l, h], [r, 0]]
        mid = (lo + hi) // 2
        return merge(outline(lo, mid), outline(mid + 1, hi))

    def merge(a, b):
        i = j = 0
        ha = hb = 0
        out = []
        while i < len(a) or j < len(b):
            xa = a[i][0] if i < len(a) else float("inf")
            xb = b[j][0] if j < len(b) else float("inf")
            x = min(xa, xb)
            if xa == x:
                ha = a[i][1]
                i += 1
            if xb == x:
                hb = b[j][1]
                j += 1
            h = max(ha, hb)
            if not out or out[-1][1] != h:
                out.append([x, h])
        return out

    return outline(0, len(buildings) - 1)


# --- tests ---
import random

assert city_outline([[1, 5, 3], [2, 4, 6], [7, 9, 2]]) == [[1, 3], [2, 6], [4, 3], [5, 0], [7, 2], [9, 0]]
assert city_outline([[3, 6, 4], [6, 8, 4], [8, 10, 2]]) == [[3, 4], [8, 2], [10, 0]]
assert city_outline([]) == []
assert city_outline([[1, 2, 1]]) == [[1, 1], [2, 0]]
assert city_outline([[1, 9, 5], [2, 3, 5], [4, 6, 2]]) == [[1, 5], [9, 0]]
assert city_outline([[0, 3, 2], [0, 3, 4]]) == [[0, 4], [3, 0]]


def outline_by_columns(buildings):
    # The height on each stretch between neighbouring edges is the tallest building covering it.
    xs = sorted({x for l, r, _ in buildings for x in (l, r)})
    out = []
    for a, b in zip(xs, xs[1:] + [None]):
        h = 0 if b is None else max([h for l, r, h in buildings if l <= a and b <= r], default=0)
        if not out or out[-1][1] != h:
            out.append([a, h])
    return out


rng = random.Random(97)
for _ in range(300):
    buildings = []
    for _ in range(rng.randint(0, 6)):
        l = rng.randint(0, 12)
        buildings.append([l, l + rng.randint(1, 5), rng.randint(1, 4)])
    assert city_outline(buildings) == outline_by_columns(buildings), buildings
