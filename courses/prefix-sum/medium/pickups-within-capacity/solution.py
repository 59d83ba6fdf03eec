from itertools import accumulate


def within_capacity(trips, capacity):
    if not trips:
        return True
    delta = [0] * (max(end for _, _, end in trips) + 1)
    for p, start, end in trips:
        delta[start] += p
        delta[end] -= p
    return max(accumulate(delta)) <= capacity


# --- tests ---
import random

cases = [
    ([(4, 0, 5), (3, 7, 10), (2, 3, 8)], 5, False),
    ([(4, 0, 5), (4, 5, 9)], 4, True),          # leave before boarding
    ([(4, 0, 5), (3, 7, 10), (2, 3, 8)], 6, True),
    ([(1, 0, 3), (1, 1, 4), (1, 2, 5)], 2, False),
    ([], 1, True),
    ([(5, 0, 1)], 5, True),
]
for trips, capacity, expected in cases:
    assert within_capacity(trips, capacity) is expected, (trips, capacity)

rng = random.Random(1094)
for _ in range(300):
    trips = []
    for _ in range(rng.randint(1, 6)):
        s = rng.randint(0, 8)
        trips.append((rng.randint(1, 4), s, s + rng.randint(1, 5)))
    capacity = rng.randint(1, 10)
    load = max(sum(p for p, s, e in trips if s <= stop < e) for stop in range(15))
    assert within_capacity(trips, capacity) == (load <= capacity), (trips, capacity)

# Many trips: back-to-back single riders fit one seat; 2000 riders on the whole road do not fit 1999.
assert within_capacity([(1, s, s + 1) for s in range(2000)], 1) is True
assert within_capacity([(1, 0, 2000)] * 2000, 1999) is False
