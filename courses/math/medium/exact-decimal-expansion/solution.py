def decimal_expansion(numerator, denominator):
    if numerator == 0:
        return "0"
    sign = "-" if (numerator < 0) != (denominator < 0) else ""
    n, d = abs(numerator), abs(denominator)
    whole, r = divmod(n, d)
    if r == 0:
        return sign + str(whole)
    digits = []
    seen = {}
    while r:
        if r in seen:
            p = seen[r]
            return sign + str(whole) + "." + "".join(digits[:p]) + "(" + "".join(digits[p:]) + ")"
        seen[r] = len(digits)
        digit, r = divmod(r * 10, d)
        digits.append(str(digit))
    return sign + str(whole) + "." + "".join(digits)


# --- tests ---
import random
import re
from fractions import Fraction

cases = [
    (7, 8, "0.875"),
    (5, 27, "0.(185)"),
    (-29, 12, "-2.41(6)"),
    (0, -5, "0"),
    (9, 3, "3"),
    (-1, -7, "0.(142857)"),
    (1, 101, "0.(0099)"),          # repeated digits are not repeated remainders
    (10 ** 9, -1, "-1000000000"),
]
for num, den, expected in cases:
    assert decimal_expansion(num, den) == expected, (num, den)


# Cross-check: read the string back as an exact fraction, and check that the repeating block is
# as short and starts as early as possible.
def value_of(text):
    m = re.fullmatch(r"(-?)(\d+)(?:\.(\d*)(?:\((\d+)\))?)?", text)
    sign, whole, fixed, block = m.group(1), m.group(2), m.group(3) or "", m.group(4) or ""
    v = Fraction(int(whole)) + Fraction(int(fixed or "0"), 10 ** len(fixed))
    if block:
        v += Fraction(int(block), 10 ** len(fixed) * (10 ** len(block) - 1))
    return -v if sign else v, fixed, block


rng = random.Random(166)
for _ in range(400):
    num, den = rng.randint(-300, 300), rng.choice([d for d in range(-60, 61) if d])
    text = decimal_expansion(num, den)
    v, fixed, block = value_of(text)
    assert v == Fraction(num, den), (num, den, text)
    if block:
        assert not (fixed and fixed[-1] == block[-1]), text          # could start one digit earlier
        assert all(block != block[:k] * (len(block) // k) for k in range(1, len(block))), text
        assert block != "9" * len(block), text
    assert text.startswith("-") == (v < 0), text                       # no "-0"

# A long period: 1/100019 repeats after 100018 digits.
assert len(decimal_expansion(1, 100019)) == len("0.()") + 100018
