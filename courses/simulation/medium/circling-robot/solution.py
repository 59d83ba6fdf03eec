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
assert stays_bounded("GGLLGG") is True
assert stays_bounded("GG") is False
assert stays_bounded("GL") is True
assert stays_bounded("L") is True
assert stays_bounded("GRGL") is False
