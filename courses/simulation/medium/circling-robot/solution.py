def stays_bounded(program):
    steps = [(0, 1), (1, 0), (0, -1), (-1, 0)]
    x = y = 0
    facing = 0
    for op in program:
        if op == "G":
            x += steps[facing][0]
            y += steps[facing][1]
        elif op == "L":
            facing = (facing + 3) % 4
        else:
            facing = (facing + 1) % 4
    return (x, y) == (0, 0) or facing != 0


# --- tests ---
import random

assert stays_bounded("GGRGGRGG") is True
assert stays_bounded("GLGRG") is False
assert stays_bounded("GRRG") is True
assert stays_bounded("L") is True
assert stays_bounded("GRGL") is False


def wanders(program, runs=8):
    # run the program 8 times; a bounded robot is back at the origin after 4 (or 8) runs
    steps = [(0, 1), (1, 0), (0, -1), (-1, 0)]
    x = y = facing = 0
    for _ in range(runs):
        for op in program:
            if op == "G":
                x, y = x + steps[facing][0], y + steps[facing][1]
            else:
                facing = (facing + (3 if op == "L" else 1)) % 4
    return (x, y) != (0, 0)


rng = random.Random(834)
for _ in range(400):
    program = "".join(rng.choice("GGLR") for _ in range(rng.randint(1, 8)))
    assert stays_bounded(program) is (not wanders(program)), program
