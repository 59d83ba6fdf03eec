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
assert fewest_fuel_stops(100, 10, [(10, 60), (20, 30), (30, 30), (60, 40)]) == 2
assert fewest_fuel_stops(1, 1, []) == 0
assert fewest_fuel_stops(100, 1, [(10, 100)]) == -1
assert fewest_fuel_stops(100, 50, [(25, 25), (50, 50)]) == 1
assert fewest_fuel_stops(100, 10, [(10, 10), (20, 80)]) == 2
