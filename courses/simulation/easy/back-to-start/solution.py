def back_to_start(moves):
    step = {"U": (0, 1), "D": (0, -1), "L": (-1, 0), "R": (1, 0)}
    x = y = 0
    for m in moves:
        dx, dy = step[m]
        x += dx
        y += dy
    return x == 0 and y == 0


# --- tests ---
import random

assert back_to_start("LURRDL") is True
assert back_to_start("UUDL") is False
assert back_to_start("") is True
assert back_to_start("RR") is False                       # vertical balance alone is not enough
assert back_to_start("UD" * 15000) is True

rng = random.Random(812)
for _ in range(300):
    moves = "".join(rng.choice("UDLR") for _ in range(rng.randint(0, 8)))
    x = moves.count("R") - moves.count("L")
    y = moves.count("U") - moves.count("D")
    assert back_to_start(moves) is (x == 0 and y == 0), moves
