def most_overlapping(bookings):
    times = sorted({t for b in bookings for t in b})
    index = {t: i for i, t in enumerate(times)}
    size = max(1, len(times))
    top = [0] * (4 * size)
    lazy = [0] * (4 * size)

    def add(node, lo, hi, a, b):
        if b < lo or hi < a:
            return
        if a <= lo and hi <= b:
            top[node] += 1
            lazy[node] += 1
            return
        mid = (lo + hi) // 2
        add(2 * node, lo, mid, a, b)
        add(2 * node + 1, mid + 1, hi, a, b)
        top[node] = lazy[node] + max(top[2 * node], top[2 * node + 1])

    out = []
    for start, end in bookings:
        add(1, 0, size - 1, index[start], index[end] - 1)
        out.append(top[1])
    return out


# --- tests ---
assert most_overlapping([(10, 20), (50, 60), (10, 40), (5, 15), (5, 10), (25, 55)]) == [1, 1, 2, 3, 3, 3]
assert most_overlapping([]) == []
assert most_overlapping([(1, 2), (2, 3), (3, 4)]) == [1, 1, 1]
assert most_overlapping([(0, 10**9)] * 3) == [1, 2, 3]
