def power(x, n):
    if n < 0:
        x, n = 1 / x, -n
    result = 1.0
    while n:
        if n & 1:
            result *= x
        x *= x
        n >>= 1
    return result


# --- tests ---
assert power(2.0, 10) == 1024.0
assert power(2.0, -2) == 0.25
assert power(5.0, 0) == 1.0
assert abs(power(2.1, 3) - 9.261) < 1e-9
assert power(1.0, -2 ** 31) == 1.0
assert power(-2.0, 3) == -8.0
