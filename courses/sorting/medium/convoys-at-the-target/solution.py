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
import random
from fractions import Fraction

assert convoys(20, [14, 2, 9, 17, 5], [3, 2, 1, 1, 2]) == 2
assert convoys(12, [6, 0], [2, 4]) == 1
assert convoys(9, [4], [2]) == 1
assert convoys(10, [], []) == 0
assert convoys(60, [0, 3, 6], [6, 3, 1]) == 1          # everyone ends behind the slowest front car
assert convoys(10, [6, 8], [3, 2]) == 2


def convoys_by_arrivals(target, position, speed):
    # Exact arrival of each car: never earlier than the car directly ahead of it.
    order = sorted(range(len(position)), key=lambda i: -position[i])
    arrival, ahead = [], None
    for i in order:
        alone = Fraction(target - position[i], speed[i])
        ahead = alone if ahead is None else max(alone, ahead)
        arrival.append(ahead)
    return len(set(arrival))


rng = random.Random(62)
for _ in range(300):
    target = rng.randint(1, 30)
    n = rng.randint(0, min(6, target))
    position = rng.sample(range(target), n)
    speed = [rng.randint(1, 5) for _ in range(n)]
    assert convoys(target, position, speed) == convoys_by_arrivals(target, position, speed)
