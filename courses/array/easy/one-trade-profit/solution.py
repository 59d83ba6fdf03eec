def one_trade_profit(prices):
    low = prices[0]
    best = 0
    for p in prices[1:]:
        best = max(best, p - low)
        low = min(low, p)
    return best


# --- tests ---
assert one_trade_profit([8, 3, 6, 2, 7, 5]) == 5
assert one_trade_profit([9, 6, 6, 1]) == 0
assert one_trade_profit([3]) == 0
assert one_trade_profit([5, 9, 1]) == 4
assert one_trade_profit([2, 2, 2]) == 0
