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
assert fuel_loop([1, 2, 3, 4, 5], [3, 4, 5, 1, 2]) == 3
assert fuel_loop([2, 3, 4], [3, 4, 3]) == -1
assert fuel_loop([5], [5]) == 0
assert fuel_loop([0, 0, 9], [1, 1, 1]) == 2
assert fuel_loop([3, 1, 1], [1, 2, 2]) == 0
