def mod_inverse(a, m):
    old_r, r = a, m
    old_x, x = 1, 0
    while r:
        q = old_r // r
        old_r, r = r, old_r - q * r
        old_x, x = x, old_x - q * x
    if old_r != 1:
        return 0 if m == 1 else -1
    return old_x % m


# --- tests ---
assert mod_inverse(3, 11) == 4
assert mod_inverse(6, 9) == -1
assert mod_inverse(0, 1) == 0
assert mod_inverse(0, 7) == -1
assert all(a * mod_inverse(a, 97) % 97 == 1 for a in range(1, 97))
big = 10**18 + 9
assert mod_inverse(123456789, big) * 123456789 % big == 1
