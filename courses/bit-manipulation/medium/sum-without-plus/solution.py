def add_bits(a, b):
    mask = 0xFFFFFFFF
    a &= mask
    b &= mask
    while b:
        a, b = (a ^ b) & mask, ((a & b) << 1) & mask
    return a if a <= 0x7FFFFFFF else ~(a ^ mask)


# --- tests ---
import random

assert add_bits(25, 17) == 42
assert add_bits(-9, 4) == -5
assert add_bits(-5, -7) == -12
assert add_bits(0, 0) == 0
assert add_bits(2 ** 31 - 2, 1) == 2 ** 31 - 1
assert add_bits(-2 ** 31, 2 ** 31 - 1) == -1
assert all(add_bits(x, y) == x + y for x in range(-40, 41, 7) for y in range(-40, 41, 3))

rng = random.Random(3721)
for _ in range(300):
    x = rng.randint(-2 ** 31, 2 ** 31 - 1)
    y = rng.randint(max(-2 ** 31, -2 ** 31 - x), min(2 ** 31 - 1, 2 ** 31 - 1 - x))
    assert add_bits(x, y) == x + y, (x, y)
