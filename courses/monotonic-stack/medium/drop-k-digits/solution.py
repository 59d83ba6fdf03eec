def drop_digits(num, k):
    stack = []
    for d in num:
        while k and stack and stack[-1] > d:
            stack.pop()
            k -= 1
        stack.append(d)
    if k:
        stack = stack[:-k]
    return "".join(stack).lstrip("0") or "0"


# --- tests ---
import itertools
import random

assert drop_digits("5837291", 3) == "3291"
assert drop_digits("300412", 2) == "12"
assert drop_digits("4321", 4) == "0"
assert drop_digits("90", 2) == "0"
assert drop_digits("12345", 2) == "123"
assert drop_digits("9", 1) == "0"
assert drop_digits("700123", 1) == "123"


def brute(num, k):
    # Every choice of the digits to keep, compared as numbers.
    keep = len(num) - k
    return str(min(int("".join(c) or "0") for c in itertools.combinations(num, keep)))


rng = random.Random(6341)
for _ in range(300):
    num = str(rng.randint(0, 10 ** rng.randint(1, 8)))
    k = rng.randint(1, len(num))
    assert drop_digits(num, k) == brute(num, k), (num, k)
