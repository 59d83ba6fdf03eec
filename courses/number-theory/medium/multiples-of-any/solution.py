from math import gcd


def lcm(x, y):
    return x // gcd(x, y) * y


def multiples_of_any(n, a, b, c):
    ab, ac, bc = lcm(a, b), lcm(a, c), lcm(b, c)
    abc = lcm(ab, c)
    return n // a + n // b + n // c - n // ab - n // ac - n // bc + n // abc


# --- tests ---
import random

cases = [(20, 3, 4, 6, 10), (30, 5, 5, 10, 6), (4, 5, 6, 7, 0), (10 ** 18, 1, 1, 1, 10 ** 18)]
for n, a, b, c, expected in cases:
    assert multiples_of_any(n, a, b, c) == expected, (n, a, b, c)

rng = random.Random(1201)
for _ in range(300):
    n, a, b, c = rng.randint(1, 200), rng.randint(1, 12), rng.randint(1, 12), rng.randint(1, 12)
    brute = sum(1 for x in range(1, n + 1) if x % a == 0 or x % b == 0 or x % c == 0)
    assert multiples_of_any(n, a, b, c) == brute, (n, a, b, c)

# Large lcms that exceed n must count zero common multiples.
assert multiples_of_any(10 ** 9, 999999937, 999999929, 2) == 500000000 + 1 + 1     # no common multiple fits
