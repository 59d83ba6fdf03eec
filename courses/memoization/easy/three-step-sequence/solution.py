def three_step(n):
    a, b, c = 0, 1, 1
    for _ in range(n):
        a, b, c = b, c, a + b + c
    return a


# --- tests ---
assert three_step(4) == 4
assert three_step(25) == 1389537
assert three_step(0) == 0
assert three_step(1) == 1
assert three_step(2) == 1
