def coin_combinations(coins, amount):
    ways = [1] + [0] * amount
    for c in set(coins):
        for a in range(c, amount + 1):
            ways[a] += ways[a - c]
    return ways[amount]


# --- tests ---
import random

assert coin_combinations([2, 3, 7], 12) == 4
assert coin_combinations([4, 6], 9) == 0
assert coin_combinations([5], 0) == 1
assert coin_combinations([3, 3], 6) == 1          # a repeated value is one kind
assert coin_combinations([9], 4) == 0             # coin larger than the amount
assert coin_combinations([1], 4000) == 1


def brute(coins, amount):
    kinds = sorted(set(coins))

    def count(i, left):                            # how many of kinds[i] to use, then move on
        if i == len(kinds):
            return 1 if left == 0 else 0
        return sum(count(i + 1, left - k * kinds[i]) for k in range(left // kinds[i] + 1))

    return count(0, amount)


rng = random.Random(75)
for _ in range(300):
    coins = [rng.randint(1, 9) for _ in range(rng.randint(1, 4))]
    amount = rng.randint(0, 25)
    assert coin_combinations(coins, amount) == brute(coins, amount), (coins, amount)
