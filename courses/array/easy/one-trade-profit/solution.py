def one_trade_profit(prices):
    low = prices[0]
    best = 0
    for p in prices[1:]:
        best = max(best, p - low)
        low = min(low, p)
    return best


# --- tests ---
assert one_trade_profit([13, 4, 9, 2, 8, 5, 10]) == 8
assert one_trade_profit([9, 6, 6, 1]) == 0
assert one_trade_profit([3]) == 0
assert one_trade_profit([5, 9, 1]) == 4
assert one_trade_profit([2, 2, 2]) == 0

import random

rng = random.Random(29)
for _ in range(300):
    prices = [rng.randint(0, 9) for _ in range(rng.randint(1, 8))]
    expected = max([0] + [prices[j] - prices[i] for i in range(len(prices)) for j in range(i + 1, len(prices))])
    assert one_trade_profit(prices) == expected, prices
