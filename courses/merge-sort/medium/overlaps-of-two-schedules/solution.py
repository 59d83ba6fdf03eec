def schedule_overlaps(a, b):
    i = j = 0
    out = []
    while i < len(a) and j < len(b):
        lo = max(a[i][0], b[j][0])
        hi = min(a[i][1], b[j][1])
        if lo <= hi:
            out.append([lo, hi])
        if a[i][1] < b[j][1]:
            i += 1
        else:
            j += 1
    return out


# --- tests ---
assert schedule_overlaps([[0, 2], [5, 10], [13, 23]], [[1, 5], [8, 12], [15, 24]]) == [
    [1, 2], [5, 5], [8, 10], [15, 23]]
assert schedule_overlaps([], [[1, 2]]) == []
assert schedule_overlaps([[1, 10]], [[2, 3], [5, 6]]) == [[2, 3], [5, 6]]
assert schedule_overlaps([[1, 2]], [[3, 4]]) == []
