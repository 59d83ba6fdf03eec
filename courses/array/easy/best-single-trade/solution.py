def best_single_trade(price):
    best, low = 0, float("inf")
    for p in price:
        best = max(best, p - low)
        low = min(low, p)
    return best


# --- tests ---
assert best_single_trade([8, 3, 6, 2, 7, 5]) == 5
assert best_single_trade([9, 6, 5, 2, 1]) == 0
assert best_single_trade([]) == 0
assert best_single_trade([5]) == 0
assert best_single_trade([3, 3, 3]) == 0
assert best_single_trade([2, 9, 1, 4]) == 7
