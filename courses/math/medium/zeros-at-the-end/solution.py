def trailing_zeros(n):
    count = 0
    while n:
        n //= 5
        count += n
    return count


# --- tests ---
assert trailing_zeros(5) == 1
assert trailing_zeros(25) == 6
assert trailing_zeros(0) == 0
assert trailing_zeros(4) == 0
assert trailing_zeros(10 ** 9) == 249999998
import math
assert all(trailing_zeros(n) == len(str(math.factorial(n))) - len(str(math.factorial(n)).rstrip("0"))
           for n in range(0, 120, 7))
