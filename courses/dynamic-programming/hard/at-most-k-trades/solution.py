def at_most_k_trades(k, prices):
    n = len(prices)
    if k == 0 or n < 2:
        return 0
    if 2 * k >= n:
        return sum(max(0, b - a) for a, b in zip(prices, prices[1:]))
    buy = [float("-inf")] * (k + 1)
    sell = [0] * (k + 1)
    for p in prices:
        for j in range(1, k + 1):
            buy[j] = max(buy[j], sell[j - 1] - p)
            sell[j] = max(sell[j], buy[j] + p)
    return sell[k]


# --- tests ---
import random
from functools import lru_cache

assert at_most_k_trades(2, [5, 2, 8, 4, 9, 1, 6]) == 12
assert at_most_k_trades(1, [5, 2, 8, 4, 9, 1, 6]) == 7
assert at_most_k_trades(3, [5, 2, 8, 4, 9, 1, 6]) == 16     # every rise: the limit no longer binds
assert at_most_k_trades(0, [1, 9]) == 0
assert at_most_k_trades(4, []) == 0
assert at_most_k_trades(2, [8, 6, 4, 2]) == 0
assert at_most_k_trades(1, [3, 3]) == 0


def brute(k, prices):
    @lru_cache(maxsize=None)
    def best(day, left, holding):
        if day == len(prices):
            return 0
        options = [best(day + 1, left, holding)]
        if holding:
            options.append(prices[day] + best(day, left, False))        # sell; may rebuy today
        elif left:
            options.append(-prices[day] + best(day + 1, left - 1, True))
        return max(options)

    return best(0, k, False)


rng = random.Random(219)
for _ in range(300):
    prices = [rng.randint(0, 20) for _ in range(rng.randint(0, 12))]
    k = rng.randint(0, 4)
    assert at_most_k_trades(k, prices) == brute(k, prices), (k, prices)
