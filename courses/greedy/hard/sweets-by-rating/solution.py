def fewest_sweets(ratings):
    n = len(ratings)
    give = [1] * n
    for i in range(1, n):
        if ratings[i] > ratings[i - 1]:
            give[i] = give[i - 1] + 1
    for i in range(n - 2, -1, -1):
        if ratings[i] > ratings[i + 1]:
            give[i] = max(give[i], give[i + 1] + 1)
    return sum(give)


# --- tests ---
assert fewest_sweets([1, 0, 2]) == 5
assert fewest_sweets([1, 2, 2]) == 4
assert fewest_sweets([7]) == 1
assert fewest_sweets([1, 2, 3, 4]) == 10
assert fewest_sweets([1, 3, 4, 5, 2]) == 11
