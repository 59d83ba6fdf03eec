import heapq


def sort_nearly_sorted(readings, d):
    heap = readings[:d + 1]
    heapq.heapify(heap)
    out = []
    for x in readings[d + 1:]:
        out.append(heapq.heappushpop(heap, x))
    while heap:
        out.append(heapq.heappop(heap))
    return out


# --- tests ---
import random

assert sort_nearly_sorted([31, 25, 28, 40, 33, 36, 47, 42], 2) == [25, 28, 31, 33, 36, 40, 42, 47]
assert sort_nearly_sorted([6, 6, 2, 9], 2) == [2, 6, 6, 9]
# d = 0: already sorted; d = n - 1: any order at all; one reading
assert sort_nearly_sorted([-3, 0, 0, 8], 0) == [-3, 0, 0, 8]
assert sort_nearly_sorted([4, -1, 7, 2, -9], 4) == [-9, -1, 2, 4, 7]
assert sort_nearly_sorted([17], 0) == [17]
# the first sorted value is exactly d + 1 places in
assert sort_nearly_sorted([5, 1], 1) == [1, 5]
assert sort_nearly_sorted([3, 4, 5, 1], 3) == [1, 3, 4, 5]


def displacement(values):
    # distinct values: how far the furthest one is from its sorted position
    order = sorted(range(len(values)), key=values.__getitem__)
    return max(abs(i - rank) for rank, i in enumerate(order))


rng = random.Random(7)
for _ in range(400):
    n = rng.randint(1, 10)
    values = list(range(n))
    for _ in range(rng.randint(0, 3)):  # a few local swaps keep the list nearly sorted
        i = rng.randrange(n)
        j = min(n - 1, i + rng.randint(0, 2))
        values[i], values[j] = values[j], values[i]
    d = displacement(values)
    assert sort_nearly_sorted(values, d) == sorted(values), (values, d)
