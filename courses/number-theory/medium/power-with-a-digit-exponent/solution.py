def digit_exponent_power(a, digits, m=1337):
    result = 1
    a %= m
    for d in digits:
        result = pow(result, 10, m) * pow(a, d, m) % m
    return result


# --- tests ---
import random

cases = [(3, [1, 2], 652), (1340, [9, 9], 272), (5, [0], 1), (1337, [5], 0), (1, [6, 0, 2], 1)]
for a, digits, expected in cases:
    assert digit_exponent_power(a, digits) == expected, (a, digits)

rng = random.Random(372)
for _ in range(200):
    a = rng.randint(1, 10 ** 12)
    digits = [rng.randint(1, 9)] + [rng.randint(0, 9) for _ in range(rng.randint(0, 40))]
    assert digit_exponent_power(a, digits) == pow(a, int("".join(map(str, digits))), 1337)

# 2500 digits, a base that shares the factor 7 with 1337 (no shortcut through Euler's theorem).
assert digit_exponent_power(7 * 10 ** 6, [9] * 2500) == pow(7 * 10 ** 6, int("9" * 2500), 1337)
