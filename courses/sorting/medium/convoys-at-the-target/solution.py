def convoys(target, position, speed):
    cars = sorted(zip(position, speed), reverse=True)
    count = 0
    slowest = 0.0
    for p, s in cars:
        time = (target - p) / s
        if time > slowest:
            count += 1
            slowest = time
    return count


# --- tests ---
assert convoys(12, [10, 8, 0, 5, 3], [2, 4, 1, 1, 3]) == 3
assert convoys(10, [3], [3]) == 1
assert convoys(10, [], []) == 0
assert convoys(100, [0, 2, 4], [4, 2, 1]) == 1
assert convoys(10, [6, 8], [3, 2]) == 2
