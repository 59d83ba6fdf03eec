def colliding_rocks(rocks):
    stack = []
    for r in rocks:
        alive = True
        while alive and r < 0 and stack and stack[-1] > 0:
            if stack[-1] < -r:
                stack.pop()
            elif stack[-1] == -r:
                stack.pop()
                alive = False
            else:
                alive = False
        if alive:
            stack.append(r)
    return stack


# --- tests ---
import random

assert colliding_rocks([6, -2, 4, -9, 1]) == [-9, 1]
assert colliding_rocks([7, 3, -7]) == []
assert colliding_rocks([-5, -1, 2, 8]) == [-5, -1, 2, 8]
for rocks, left in [
    ([6, -6], []),
    ([1, -2, -2, -2], [-2, -2, -2]),
    ([5, 5, -1], [5, 5]),
    ([-3, 3], [-3, 3]),
]:
    assert colliding_rocks(rocks) == left, rocks


def collide_by_steps(rocks):
    # resolve any right-mover directly followed by a left-mover until none is left
    rocks = list(rocks)
    while True:
        for i in range(len(rocks) - 1):
            a, b = rocks[i], rocks[i + 1]
            if a > 0 > b:
                if a > -b:
                    del rocks[i + 1]
                elif a < -b:
                    del rocks[i]
                else:
                    del rocks[i:i + 2]
                break
        else:
            return rocks


rng = random.Random(735)
for _ in range(400):
    rocks = [rng.choice([-1, 1]) * rng.randint(1, 4) for _ in range(rng.randint(2, 9))]
    assert colliding_rocks(rocks) == collide_by_steps(rocks), rocks
