def coin_combinations(coins, amount):
    ways = [1] + [0] * amount
    for c in set(coins):
        for a in range(c, amount + 1):
            ways[a] += ways[a - c]
    return ways[amount]


# --- tests ---
assert coin_combinations([1, 2, 5], 5) == 4
assert coin_combinations([3], 2) == 0
assert coin_combinations([7], 0) == 1
assert coin_combinations([2, 2], 4) == 1
assert coin_combinations([1], 5000) == 1
assert coin_combinations([2, 3, 5, 6], 10) == 5
