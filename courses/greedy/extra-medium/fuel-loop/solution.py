def fuel_loop(gas, cost):
    total = tank = 0
    start = 0
    for i in range(len(gas)):
        diff = gas[i] - cost[i]
        total += diff
        tank += diff
        if tank < 0:
            start = i + 1
            tank = 0
    return start if total >= 0 else -1


# --- tests ---
import random

assert fuel_loop([4, 1, 6, 2, 3], [5, 3, 2, 4, 1]) == 2
assert fuel_loop([6, 0, 4, 1], [2, 5, 3, 2]) == -1
assert fuel_loop([1, 3, 1, 3], [2, 1, 2, 1]) == 1
assert fuel_loop([5], [5]) == 0
assert fuel_loop([0], [1]) == -1
assert fuel_loop([0, 0, 9], [1, 1, 1]) == 2   # the last station is the only start


def lap_by_trial(gas, cost):
    n = len(gas)
    for s in range(n):
        tank = 0
        for step in range(n):
            i = (s + step) % n
            tank += gas[i] - cost[i]
            if tank < 0:
                break
        else:
            return s
    return -1


rng = random.Random(3)
for _ in range(400):
    n = rng.randint(1, 7)
    gas = [rng.randint(0, 5) for _ in range(n)]
    cost = [rng.randint(0, 5) for _ in range(n)]
    assert fuel_loop(gas, cost) == lap_by_trial(gas, cost), (gas, cost)
