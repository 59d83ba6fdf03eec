def check_schedule(n, rules, schedule):
    if len(schedule) != n:
        return False
    position = [-1] * n
    for index, task in enumerate(schedule):
        if position[task] != -1:
            return False                          # listed twice, so another task is missing
        position[task] = index
    return all(position[a] < position[b] for a, b in rules)


# --- tests ---
import random
from itertools import permutations

RULES = [(3, 0), (0, 4), (1, 4), (3, 2)]
assert check_schedule(5, RULES, [1, 3, 0, 2, 4]) is True
assert check_schedule(5, RULES, [3, 0, 4, 1, 2]) is False
assert check_schedule(5, RULES, [3, 1, 0, 4]) is False
assert check_schedule(5, RULES, [3, 1, 0, 4, 4]) is False        # right length, one task twice
assert check_schedule(3, [(2, 0)], [0, 1, 2]) is False           # the broken rule is not adjacent
assert check_schedule(1, [], [0]) is True
assert check_schedule(2, [(0, 1), (1, 0)], [0, 1]) is False      # cyclic rules: nothing is valid


def brute(n, rules, schedule):
    valid_orders = {p for p in permutations(range(n))
                    if all(p.index(a) < p.index(b) for a, b in rules)}
    return tuple(schedule) in valid_orders


rng = random.Random(423)
for _ in range(300):
    n = rng.randint(1, 5)
    rules = [(rng.randrange(n), rng.randrange(n)) for _ in range(rng.randint(0, 4))]
    rules = [(a, b) for a, b in rules if a != b]
    if rng.random() < 0.5:
        schedule = rng.sample(range(n), n)
    else:
        schedule = [rng.randrange(n) for _ in range(rng.randint(0, n + 1))]
    assert check_schedule(n, rules, schedule) is brute(n, rules, schedule), (n, rules, schedule)
