def discounted_prices(prices):
    paid = prices[:]
    waiting = []
    for i, p in enumerate(prices):
        while waiting and prices[waiting[-1]] >= p:
            j = waiting.pop()
            paid[j] = prices[j] - p
        waiting.append(i)
    return paid


# --- tests ---
import random

assert discounted_prices([12, 7, 9, 7, 3, 10]) == [5, 0, 2, 4, 3, 10]
assert discounted_prices([5, 6, 8]) == [5, 6, 8]
assert discounted_prices([40]) == [40]
assert discounted_prices([9, 9, 9]) == [0, 0, 9]
assert discounted_prices([8, 6, 4, 2]) == [2, 2, 2, 2]


def brute(prices):
    return [p - next((q for q in prices[i + 1:] if q <= p), 0) for i, p in enumerate(prices)]


rng = random.Random(2742)
for _ in range(300):
    prices = [rng.randint(1, 6) for _ in range(rng.randint(1, 10))]
    assert discounted_prices(prices) == brute(prices), prices
