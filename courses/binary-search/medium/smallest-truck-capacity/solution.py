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
assert smallest_capacity([1, 2, 3, 4, 5, 6, 7, 8, 9, 10], 5) == 15
assert smallest_capacity([3, 2, 2, 4, 1, 4], 3) == 6
assert smallest_capacity([7], 1) == 7
assert smallest_capacity([1, 1, 1, 1], 4) == 1
assert smallest_capacity([5, 5, 5], 1) == 15
