from math import gcd


def lcm(x, y):
    return x // gcd(x, y) * y


def multiples_of_any(n, a, b, c):
    ab, ac, bc = lcm(a, b), lcm(a, c), lcm(b, c)
    abc = lcm(ab, c)
    return n // a + n // b + n // c - n // ab - n // ac - n // bc + n // abc


# --- tests ---
assert multiples_of_any(10, 2, 3, 5) == 8
assert multiples_of_any(12, 4, 6, 4) == 4
assert multiples_of_any(1, 2, 3, 4) == 0
assert multiples_of_any(10 ** 18, 1, 1, 1) == 10 ** 18
assert multiples_of_any(100, 7, 11, 13) == sum(1 for x in range(1, 101) if x % 7 == 0 or x % 11 == 0 or x % 13 == 0)
