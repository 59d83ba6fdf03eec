def trades_with_rest_day(prices):
    hold, sold, free = float("-inf"), float("-inf"), 0
    for p in prices:
        hold, sold, free = max(hold, free - p), hold + p, max(free, sold)
    return max(sold, free)


# --- tests ---
import random
from functools import lru_cache

assert trades_with_rest_day([2, 6, 3, 8, 1, 7]) == 10
assert trades_with_rest_day([9, 7, 4]) == 0
assert trades_with_rest_day([5]) == 0
assert trades_with_rest_day([3, 3, 3]) == 0
assert trades_with_rest_day([1, 4]) == 3
assert trades_with_rest_day([1, 5, 2, 9]) == 8       # a sale at 5 makes day 2 a rest day: one long trade wins


def brute(prices):
    @lru_cache(maxsize=None)
    def best(day, holding, resting):
        if day == len(prices):
            return 0
        options = [best(day + 1, holding, False)]                      # do nothing
        if holding:
            options.append(prices[day] + best(day + 1, False, True))   # sell
        elif not resting:
            options.append(-prices[day] + best(day + 1, True, False))  # buy
        return max(options)

    return best(0, False, False)


rng = random.Random(131)
for _ in range(300):
    prices = [rng.randint(0, 12) for _ in range(rng.randint(1, 11))]
    assert trades_with_rest_day(prices) == brute(prices), prices
