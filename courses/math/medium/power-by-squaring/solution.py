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
import math
import random

cases = [
    (3.0, 5, 243.0),
    (0.5, -3, 8.0),
    (-1.5, 3, -3.375),
    (7.25, 0, 1.0),
    (-2.0, 4, 16.0),                 # even power of a negative base
    (1.0, -2 ** 31, 1.0),            # the most negative exponent
    (-1.0, 2 ** 31 - 1, -1.0),
]
for x, n, expected in cases:
    assert power(x, n) == expected, (x, n)

rng = random.Random(50)
for _ in range(300):
    x = rng.choice([-1, 1]) * rng.uniform(0.5, 3.0)
    n = rng.randint(-18, 18)
    assert math.isclose(power(x, n), x ** n, rel_tol=1e-9), (x, n)

assert math.isclose(power(1.0000001, 2 ** 27), math.exp(2 ** 27 * math.log1p(1e-7)), rel_tol=1e-6)
