def back_to_start(moves):
    step = {"U": (0, 1), "D": (0, -1), "L": (-1, 0), "R": (1, 0)}
    x = y = 0
    for m in moves:
        dx, dy = step[m]
        x += dx
        y += dy
    return x == 0 and y == 0


# --- tests ---
assert back_to_start("UD") is True
assert back_to_start("LLRU") is False
assert back_to_start("") is True
assert back_to_start("LL") is False
assert back_to_start("URDL") is True
