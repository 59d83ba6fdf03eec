def digit_palindrome(x):
    if x < 0 or (x % 10 == 0 and x != 0):
        return False
    rev = 0
    while x > rev:
        rev = rev * 10 + x % 10
        x //= 10
    return x == rev or x == rev // 10


# --- tests ---
import random

cases = [
    (4774, True), (570, False), (-383, False), (0, True),
    (10, False), (1210, False),   # the half-reversal alone would accept these
    (7, True), (12321, True), (123, False), (1000000000001, True), (-10 ** 12, False),
]
for x, expected in cases:
    assert digit_palindrome(x) is expected, x

rng = random.Random(9)
for _ in range(500):
    half = rng.randint(0, 10 ** rng.randint(0, 6))
    x = int(str(half) + str(half)[::-1][rng.randint(0, 1):]) if rng.random() < 0.5 else rng.randint(-50, 10 ** 7)
    assert digit_palindrome(x) == (str(x) == str(x)[::-1]), x

# Four-digit palindromes are fixed by their first two digits: 9 · 10 of them.
assert sum(digit_palindrome(x) for x in range(1000, 10000)) == 90
