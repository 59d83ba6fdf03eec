def fewest_coins(coins, amount):
    inf = float("inf")
    best = [0] + [inf] * amount
    for a in range(1, amount + 1):
        for c in coins:
            if c <= a and best[a - c] + 1 < best[a]:
                best[a] = best[a - c] + 1
    return best[amount] if best[amount] != inf else -1


# --- tests ---
assert fewest_coins([1, 2, 5], 11) == 3
assert fewest_coins([2], 3) == -1
assert fewest_coins([7], 0) == 0
assert fewest_coins([1, 3, 4], 6) == 2
assert fewest_coins([5, 10], 10000) == 1000
