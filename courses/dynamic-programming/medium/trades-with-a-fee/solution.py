def trades_with_fee(prices, fee):
    hold, free = float("-inf"), 0
    for p in prices:
        hold, free = max(hold, free - p), max(free, hold + p - fee)
    return free


# --- tests ---
import random
from functools import lru_cache

assert trades_with_fee([3, 8, 6, 12, 9], 3) == 6
assert trades_with_fee([3, 8, 6, 12, 9], 1) == 9
assert trades_with_fee([5, 7, 6, 8], 4) == 0        # every rise is smaller than the fee
assert trades_with_fee([4], 0) == 0
assert trades_with_fee([1, 3, 2, 4], 0) == 4        # no fee: every rise counts


def brute(prices, fee):
    @lru_cache(maxsize=None)
    def best(day, holding):
        if day == len(prices):
            return 0
        options = [best(day + 1, holding)]
        if holding:
            options.append(prices[day] - fee + best(day + 1, False))
        else:
            options.append(-prices[day] + best(day + 1, True))
        return max(options)

    return best(0, False)


rng = random.Random(142)
for _ in range(300):
    prices = [rng.randint(1, 15) for _ in range(rng.randint(1, 11))]
    fee = rng.randint(0, 5)
    assert trades_with_fee(prices, fee) == brute(prices, fee), (prices, fee)
