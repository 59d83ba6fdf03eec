def add_bits(a, b):
    mask = 0xFFFFFFFF
    a &= mask
    b &= mask
    while b:
        a, b = (a ^ b) & mask, ((a & b) << 1) & mask
    return a if a <= 0x7FFFFFFF else ~(a ^ mask)


# --- tests ---
assert add_bits(1, 2) == 3
assert add_bits(-2, 3) == 1
assert add_bits(-5, -7) == -12
assert add_bits(0, 0) == 0
assert add_bits(2 ** 31 - 2, 1) == 2 ** 31 - 1
assert all(add_bits(x, y) == x + y for x in range(-40, 41, 7) for y in range(-40, 41, 3))
