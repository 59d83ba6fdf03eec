def read_int(s):
    i, n = 0, len(s)
    while i < n and s[i] == " ":
        i += 1
    sign = 1
    if i < n and s[i] in "+-":
        sign = -1 if s[i] == "-" else 1
        i += 1
    limit = 2 ** 31 - 1 if sign > 0 else 2 ** 31
    value = 0
    while i < n and s[i].isdigit():
        value = value * 10 + ord(s[i]) - 48
        if value > limit:
            return sign * limit
        i += 1
    return sign * value


# --- tests ---
import random
import re

cases = [
    ("  +307 kg", 307), ("-0008x", -8), ("5000000000", 2147483647), ("kg 12", 0),
    ("-5000000000", -2147483648), ("-2147483648", -2147483648), ("2147483648", 2147483647),
    ("+-12", 0), ("- 12", 0), ("", 0), ("   ", 0), ("12 34", 12),
]
for s, expected in cases:
    assert read_int(s) == expected, s


# Cross-check: a regular expression for the same rules, then int() on the match and a clamp.
def brute(s):
    m = re.match(r" *([+-]?)(\d*)", s)
    digits = m.group(2)
    value = int(m.group(1) + digits) if digits else 0
    return max(-2 ** 31, min(2 ** 31 - 1, value))


rng = random.Random(8)
for _ in range(500):
    s = "".join(rng.choice("  +-0123456789x.") for _ in range(rng.randint(0, 14)))
    assert read_int(s) == brute(s), s

# A very long run of digits stops at the clamp without growing without bound.
assert read_int("9" * 250) == 2 ** 31 - 1 and read_int("-" + "0" * 240 + "42") == -42
