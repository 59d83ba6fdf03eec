def fewest_coins(coins, amount):
    inf = float("inf")
    best = [0] + [inf] * amount
    for a in range(1, amount + 1):
        for c in coins:
            if c <= a and best[a - c] + 1 < best[a]:
                best[a] = best[a - c] + 1
    return best[amount] if best[amount] != inf else -1


# --- tests ---
import random
from collections import deque

assert fewest_coins([3, 7, 10], 24) == 3
assert fewest_coins([4, 6], 7) == -1
assert fewest_coins([9], 0) == 0
assert fewest_coins([1, 5, 6], 10) == 2
assert fewest_coins([10 ** 6], 8000) == -1        # a coin larger than the amount
assert fewest_coins([2, 5], 8000) == 1600


def brute(coins, amount):
    # breadth-first over amounts reached: the first time `amount` appears uses the fewest coins
    seen, frontier = {0}, deque([(0, 0)])
    while frontier:
        total, used = frontier.popleft()
        if total == amount:
            return used
        for c in coins:
            if total + c <= amount and total + c not in seen:
                seen.add(total + c)
                frontier.append((total + c, used + 1))
    return -1


rng = random.Random(186)
for _ in range(300):
    coins = [rng.randint(1, 12) for _ in range(rng.randint(1, 4))]
    amount = rng.randint(0, 40)
    assert fewest_coins(coins, amount) == brute(coins, amount), (coins, amount)
