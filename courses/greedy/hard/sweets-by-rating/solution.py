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
import random

assert fewest_sweets([2, 5, 4, 3, 3, 1]) == 10
assert fewest_sweets([7, 7, 7]) == 3
assert fewest_sweets([3, 5, 8, 2]) == 7
assert fewest_sweets([7]) == 1
assert fewest_sweets([1, 2, 3, 4]) == 10
assert fewest_sweets([9, 6, 4, 1]) == 10


def sweets_by_raising(ratings):
    give = [1] * len(ratings)
    changed = True
    while changed:
        changed = False
        for i in range(len(ratings)):
            for j in (i - 1, i + 1):
                if 0 <= j < len(ratings) and ratings[i] > ratings[j] and give[i] <= give[j]:
                    give[i] = give[j] + 1
                    changed = True
    return sum(give)


rng = random.Random(5)
for _ in range(400):
    ratings = [rng.randint(0, 4) for _ in range(rng.randint(1, 9))]
    assert fewest_sweets(ratings) == sweets_by_raising(ratings), ratings
