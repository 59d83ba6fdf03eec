import heapq


def fewest_fuel_stops(target, fuel, stations):
    passed = []
    reach = fuel
    stops = 0
    for position, litres in list(stations) + [(target, 0)]:
        while reach < position:
            if not passed:
                return -1
            reach += -heapq.heappop(passed)
            stops += 1
        heapq.heappush(passed, -litres)
    return stops


# --- tests ---
import itertools
import random

assert fewest_fuel_stops(90, 20, [(15, 25), (20, 10), (40, 5), (45, 50), (70, 10)]) == 2
assert fewest_fuel_stops(50, 50, [(10, 40)]) == 0
assert fewest_fuel_stops(60, 10, [(10, 5), (20, 30)]) == -1
assert fewest_fuel_stops(3, 3, []) == 0
assert fewest_fuel_stops(80, 5, [(10, 90)]) == -1
assert fewest_fuel_stops(100, 10, [(10, 10), (20, 80)]) == 2


def stops_by_trial(target, fuel, stations):
    for k in range(len(stations) + 1):
        for chosen in itertools.combinations(stations, k):
            reach = fuel
            for position, litres in chosen:
                if reach < position:
                    break
                reach += litres
            else:
                if reach >= target:
                    return k
    return -1


rng = random.Random(7)
for _ in range(300):
    target = rng.randint(2, 40)
    n = rng.randint(0, 7)
    positions = sorted(rng.sample(range(1, target), min(n, target - 1)))
    stations = [(p, rng.randint(1, 12)) for p in positions]
    fuel = rng.randint(1, 15)
    assert fewest_fuel_stops(target, fuel, stations) == stops_by_trial(target, fuel, stations), (
        target, fuel, stations)
