def most_profit(prices):
    return sum(max(0, b - a) for a, b in zip(prices, prices[1:]))


# --- tests ---
import random

assert most_profit([6, 2, 5, 8, 4, 9]) == 11
assert most_profit([9, 7, 7, 3]) == 0
assert most_profit([5]) == 0
assert most_profit([1, 2, 3, 4]) == 3
assert most_profit([3, 8, 3, 8]) == 10


def profit_by_trial(prices):
    # best(i): most profit from day i on, holding nothing on arrival at day i
    def best(i):
        result = 0
        for buy in range(i, len(prices)):
            for sell in range(buy + 1, len(prices)):
                result = max(result, prices[sell] - prices[buy] + best(sell))
        return result
    return best(0)


rng = random.Random(14)
for _ in range(300):
    prices = [rng.randint(0, 9) for _ in range(rng.randint(1, 7))]
    assert most_profit(prices) == profit_by_trial(prices), prices
