def trailing_zeros(n):
    count = 0
    while n:
        n //= 5
        count += n
    return count


# --- tests ---
import math

cases = [(7, 1), (30, 7), (4, 0), (0, 0), (25, 6), (125, 31), (10 ** 12, 249999999997)]
for n, expected in cases:
    assert trailing_zeros(n) == expected, n


def zeros_of(value):
    text = str(value)
    return len(text) - len(text.rstrip("0"))


assert all(trailing_zeros(n) == zeros_of(math.factorial(n)) for n in range(0, 400))

# 24! ends in 4 zeros and 25! in 6: no factorial ends in exactly 5.
assert 5 not in {trailing_zeros(n) for n in range(200)}
