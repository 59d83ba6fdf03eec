def mirror_bits(x):
    out = 0
    for _ in range(32):
        out = (out << 1) | (x & 1)
        x >>= 1
    return out


def mirror_bits_masks(x):
    x = ((x >> 16) | (x << 16)) & 0xFFFFFFFF
    x = ((x & 0xFF00FF00) >> 8) | ((x & 0x00FF00FF) << 8)
    x = ((x & 0xF0F0F0F0) >> 4) | ((x & 0x0F0F0F0F) << 4)
    x = ((x & 0xCCCCCCCC) >> 2) | ((x & 0x33333333) << 2)
    x = ((x & 0xAAAAAAAA) >> 1) | ((x & 0x55555555) << 1)
    return x


# --- tests ---
assert mirror_bits(11) == 3489660928
assert mirror_bits(1) == 2 ** 31
assert mirror_bits(0) == 0
assert mirror_bits(2 ** 32 - 1) == 2 ** 32 - 1
assert all(mirror_bits(v) == mirror_bits_masks(v) == int(format(v, "032b")[::-1], 2)
           for v in (5, 6, 2 ** 31, 123456789, 0xDEADBEEF))
