from collections import Counter


def distinct_orderings(nums):
    counts = Counter(nums)
    values = sorted(counts)
    out = []
    path = []

    def go():
        if len(path) == len(nums):
            out.append(path[:])
            return
        for v in values:
            if counts[v]:
                counts[v] -= 1
                path.append(v)
                go()
                path.pop()
                counts[v] += 1

    go()
    return out


# --- tests ---
import itertools
import random

assert distinct_orderings([7, 2, 7, 2]) == [
    [2, 2, 7, 7], [2, 7, 2, 7], [2, 7, 7, 2], [7, 2, 2, 7], [7, 2, 7, 2], [7, 7, 2, 2]]
assert distinct_orderings([3, 5, 3]) == [[3, 3, 5], [3, 5, 3], [5, 3, 3]]
assert distinct_orderings([4, -2, 4, 4]) == [[-2, 4, 4, 4], [4, -2, 4, 4], [4, 4, -2, 4], [4, 4, 4, -2]]
assert distinct_orderings([0]) == [[0]]
assert distinct_orderings([6] * 7) == [[6] * 7]
assert len(distinct_orderings([9, 1, 5, 7])) == 24
assert len(distinct_orderings([1, 1, 2, 2])) == 6


def brute(nums):
    # All n! index orders, duplicates removed.
    return sorted({tuple(p) for p in itertools.permutations(nums)})


rng = random.Random(3157)
for _ in range(300):
    nums = [rng.randint(-2, 2) for _ in range(rng.randint(1, 6))]
    assert [tuple(p) for p in distinct_orderings(nums)] == brute(nums), nums
