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
assert city_outline([[1, 5, 3], [2, 4, 6], [7, 9, 2]]) == [[1, 3], [2, 6], [4, 3], [5, 0], [7, 2], [9, 0]]
assert city_outline([[0, 2, 3], [2, 5, 3]]) == [[0, 3], [5, 0]]
assert city_outline([]) == []
assert city_outline([[1, 2, 1]]) == [[1, 1], [2, 0]]
assert city_outline([[1, 9, 5], [2, 3, 5], [4, 6, 2]]) == [[1, 5], [9, 0]]
assert city_outline([[0, 3, 2], [0, 3, 4]]) == [[0, 4], [3, 0]]
