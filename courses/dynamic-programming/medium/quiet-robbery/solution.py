def quiet_robbery(money):
    prev2, prev1 = 0, 0
    for m in money:
        prev2, prev1 = prev1, max(prev1, prev2 + m)
    return prev1


# --- tests ---
import random

assert quiet_robbery([3, 10, 4, 1, 7, 2]) == 17
assert quiet_robbery([6, 2, 3, 8]) == 14
assert quiet_robbery([]) == 0
assert quiet_robbery([9]) == 9
assert quiet_robbery([0, 0, 0]) == 0
assert quiet_robbery([2, 9, 2]) == 9


def brute(money):
    n, best = len(money), 0
    for mask in range(1 << n):
        if mask & (mask >> 1) == 0:      # no two adjacent houses chosen
            best = max(best, sum(money[i] for i in range(n) if mask >> i & 1))
    return best


rng = random.Random(31)
for _ in range(300):
    money = [rng.randint(0, 20) for _ in range(rng.randint(0, 10))]
    assert quiet_robbery(money) == brute(money), money
