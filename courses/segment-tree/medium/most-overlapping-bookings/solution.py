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
import random

cases = [
    ([(4, 9), (12, 18), (6, 14), (1, 5), (9, 12), (0, 20)], [1, 1, 2, 2, 2, 3]),
    ([(3, 6), (6, 8), (8, 11)], [1, 1, 1]),          # touching ends do not overlap
    ([(0, 10 ** 9)] * 3, [1, 2, 3]),
    ([(5, 6)], [1]),
]
for bookings, expected in cases:
    assert most_overlapping(bookings) == expected, bookings


# Cross-check: after each booking, count the bookings holding the room at every start time.
def brute(bookings):
    out = []
    for k in range(1, len(bookings) + 1):
        seen = bookings[:k]
        out.append(max(sum(1 for s, e in seen if s <= t < e) for t, _ in seen))
    return out


rng = random.Random(732)
for _ in range(200):
    bookings = []
    for _ in range(rng.randint(1, 10)):
        s = rng.randint(0, 15)
        bookings.append((s, s + rng.randint(1, 6)))
    assert most_overlapping(bookings) == brute(bookings), bookings

# 3000 nested bookings: each new one overlaps all before it.
assert most_overlapping([(k, 10 ** 9 - k) for k in range(3000)]) == list(range(1, 3001))
