def smallest_capacity(weights, days):
    def ok(cap):
        used, load = 1, 0
        for w in weights:
            if load + w > cap:
                used += 1
                load = 0
            load += w
        return used <= days

    lo, hi = max(weights), sum(weights)
    while lo < hi:
        mid = (lo + hi) // 2
        if ok(mid):
            hi = mid
        else:
            lo = mid + 1
    return lo


# --- tests ---
import random

assert smallest_capacity([4, 8, 2, 6, 5, 3, 7], 3) == 13
assert smallest_capacity([9, 1, 1, 1], 4) == 9
for weights, days, cap in [([7], 1, 7), ([1, 1, 1, 1], 4, 1), ([5, 5, 5], 1, 15), ([2, 3, 2], 2, 5)]:
    assert smallest_capacity(weights, days) == cap, (weights, days)


def capacity_by_trying(weights, days):
    # try every capacity upwards; a capacity works if some cut into at most `days` runs fits
    n = len(weights)
    for cap in range(1, sum(weights) + 1):
        # fewest days with this capacity, by trying every run length for every prefix
        fewest = [0] + [float("inf")] * n
        for end in range(1, n + 1):
            for start in range(end):
                if sum(weights[start:end]) <= cap:
                    fewest[end] = min(fewest[end], fewest[start] + 1)
        if fewest[n] <= days:
            return cap


rng = random.Random(1011)
for _ in range(200):
    weights = [rng.randint(1, 6) for _ in range(rng.randint(1, 6))]
    days = rng.randint(1, len(weights))
    assert smallest_capacity(weights, days) == capacity_by_trying(weights, days), (weights, days)
