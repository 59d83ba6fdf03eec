def rank_transform(arr):
    rank = {v: i + 1 for i, v in enumerate(sorted(set(arr)))}
    return [rank[v] for v in arr]


# --- tests ---
import random

assert rank_transform([52, -7, 18, 52, 3]) == [4, 1, 3, 4, 2]
assert rank_transform([6, 6]) == [1, 1]
assert rank_transform([]) == []
assert rank_transform([-2 * 10 ** 9, 2 * 10 ** 9, 0]) == [1, 3, 2]
assert rank_transform([5, 4, 4, 3]) == [3, 2, 2, 1]


def brute(arr):
    # Rank = 1 + number of distinct values smaller than this one.
    return [1 + len({w for w in arr if w < v}) for v in arr]


rng = random.Random(3605)
for _ in range(200):
    arr = [rng.randint(-4, 4) for _ in range(rng.randint(0, 10))]
    assert rank_transform(arr) == brute(arr), arr
