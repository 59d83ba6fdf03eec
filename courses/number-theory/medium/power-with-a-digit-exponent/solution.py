def digit_exponent_power(a, digits, m=1337):
    result = 1
    a %= m
    for d in digits:
        result = pow(result, 10, m) * pow(a, d, m) % m
    return result


# --- tests ---
assert digit_exponent_power(2, [1, 0]) == 1024
assert digit_exponent_power(2147483647, [2, 0, 0]) == 1198
assert digit_exponent_power(1, [4, 3, 3, 8, 5, 2]) == 1
assert digit_exponent_power(7, [0]) == 1
assert digit_exponent_power(1337, [5]) == 0
digits = [int(ch) for ch in "98765432109876543210"]
assert digit_exponent_power(123, digits) == pow(123, int("98765432109876543210"), 1337)
