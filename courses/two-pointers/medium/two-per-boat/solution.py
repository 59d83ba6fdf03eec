def boats_needed(weights, limit):
    weights = sorted(weights)
    lo, hi = 0, len(weights) - 1
    boats = 0
    while lo <= hi:
        if weights[lo] + weights[hi] <= limit:
            lo += 1
        hi -= 1
        boats += 1
    return boats


# --- tests ---
assert boats_needed([3, 2, 2, 1], 3) == 3
assert boats_needed([3, 5, 3, 4], 5) == 4
assert boats_needed([1], 5) == 1
assert boats_needed([2, 2, 2, 2], 4) == 2
assert boats_needed([1, 2, 3, 4, 5], 6) == 3
