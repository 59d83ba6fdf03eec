def robbery_around_ring(money):
    def in_a_row(start, stop):
        prev2, prev1 = 0, 0
        for i in range(start, stop):
            prev2, prev1 = prev1, max(prev1, prev2 + money[i])
        return prev1

    n = len(money)
    if n == 1:
        return money[0]
    return max(in_a_row(0, n - 1), in_a_row(1, n))


# --- tests ---
import random

assert robbery_around_ring([6, 1, 2, 7]) == 8
assert robbery_around_ring([4, 9, 5, 2, 10, 3]) == 19
assert robbery_around_ring([8]) == 8
assert robbery_around_ring([5, 9]) == 9
assert robbery_around_ring([3, 3, 3]) == 3
assert robbery_around_ring([0, 0, 0, 0]) == 0


def brute(money):
    n, best = len(money), 0
    for mask in range(1 << n):
        ring_ok = all(not (mask >> i & 1 and mask >> ((i + 1) % n) & 1) for i in range(n)) or n == 1
        if ring_ok:
            best = max(best, sum(money[i] for i in range(n) if mask >> i & 1))
    return best


rng = random.Random(47)
for _ in range(300):
    money = [rng.randint(0, 15) for _ in range(rng.randint(1, 10))]
    assert robbery_around_ring(money) == brute(money), money
