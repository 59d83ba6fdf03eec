from bisect import bisect_right


def plan_dry_days(days):
    plan = [0] * len(days)
    last_rain = {}          # full lake -> day of its latest rain
    free_dry = []           # unused dry days, increasing
    for i, lake in enumerate(days):
        if lake == 0:
            free_dry.append(i)
            continue
        plan[i] = -1
        if lake in last_rain:
            j = bisect_right(free_dry, last_rain[lake])
            if j == len(free_dry):
                return []
            plan[free_dry.pop(j)] = lake
        last_rain[lake] = i
    return plan


# --- tests ---
import itertools
import random

assert plan_dry_days([4, 0, 7, 4, 0, 7]) == [-1, 4, -1, -1, 7, -1]
assert plan_dry_days([5, 0, 8, 8]) == []
assert plan_dry_days([6, 0, 0, 6]) == [-1, 6, 0, -1]
assert plan_dry_days([0, 0]) == [0, 0]
assert plan_dry_days([3, 3]) == []
assert plan_dry_days([2, 6, 0, 6, 2]) == []
# The dry day must come after the lake's latest rain, not just after its first one.
assert plan_dry_days([1, 0, 2, 0, 1, 1]) == []
assert plan_dry_days([3, 5, 0, 0, 5, 3]) == [-1, -1, 5, 3, -1, -1]

long = [x for i in range(1, 20001) for x in (i, 0, i)]
assert plan_dry_days(long) == [x for i in range(1, 20001) for x in (-1, i, -1)]


def floods(days, plan):
    # Simulate the plan: True when some rain falls on a full lake.
    full = set()
    for lake, action in zip(days, plan):
        if lake:
            if lake in full:
                return True
            full.add(lake)
        else:
            full.discard(action)
    return False


def brute_possible(days):
    # Try every choice of lake (or nothing) on every dry day.
    lakes = sorted(set(days) - {0})
    dry = [i for i, d in enumerate(days) if d == 0]
    for choice in itertools.product([0] + lakes, repeat=len(dry)):
        plan = [-1 if d else 0 for d in days]
        for i, lake in zip(dry, choice):
            plan[i] = lake
        if not floods(days, plan):
            return True
    return False


rng = random.Random(7177)
for _ in range(400):
    days = [rng.choice([0, 0, 1, 2, 3]) for _ in range(rng.randint(1, 9))]
    plan = plan_dry_days(days)
    if plan:
        assert len(plan) == len(days) and not floods(days, plan), (days, plan)
        assert all((p == -1) == (d != 0) for d, p in zip(days, plan)), (days, plan)
    assert bool(plan) == brute_possible(days), days
