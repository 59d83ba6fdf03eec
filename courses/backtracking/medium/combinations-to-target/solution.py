def combinations_to_target(candidates, target):
    cands = sorted(candidates)
    out = []
    path = []

    def go(start, remaining):
        if remaining == 0:
            out.append(path[:])
            return
        for i in range(start, len(cands)):
            if cands[i] > remaining:
                break
            path.append(cands[i])
            go(i, remaining - cands[i])
            path.pop()

    go(0, target)
    return out


# --- tests ---
import random

assert combinations_to_target([5, 3, 4], 11) == [[3, 3, 5], [3, 4, 4]]
assert combinations_to_target([4, 7, 3], 14) == [[3, 3, 4, 4], [3, 4, 7], [7, 7]]
assert combinations_to_target([2, 5, 3], 10) == [[2, 2, 2, 2, 2], [2, 2, 3, 3], [2, 3, 5], [5, 5]]
assert combinations_to_target([6, 4], 9) == []
assert combinations_to_target([12], 12) == [[12]]
assert combinations_to_target([8, 3], 19) == [[3, 8, 8]]
assert combinations_to_target([7], 3) == []


def brute(candidates, target):
    # Try every count for every value: each choice of counts is one multiset.
    found = []

    def counts(i, left, picked):
        if i == len(candidates):
            if left == 0:
                found.append(sorted(picked))
            return
        v = candidates[i]
        for k in range(left // v + 1):
            counts(i + 1, left - k * v, picked + [v] * k)

    counts(0, target, [])
    return sorted(found)


rng = random.Random(5021)
for _ in range(300):
    cands = rng.sample(range(2, 16), rng.randint(1, 4))
    target = rng.randint(1, 24)
    assert combinations_to_target(cands, target) == brute(cands, target), (cands, target)
