def is_number(s):
    digit = dot = exp = False
    for i, ch in enumerate(s):
        if ch.isdigit():
            digit = True
        elif ch in "+-":
            if i > 0 and s[i - 1] not in "eE":
                return False
        elif ch == ".":
            if dot or exp:
                return False
            dot = True
        elif ch in "eE":
            if exp or not digit:
                return False
            exp = True
            digit = False
        else:
            return False
    return digit


# --- tests ---
import random
import re

valid = ["7", "+0.25", "61.e5", ".3e2", "-0.0E-04", "0e0", "007.50e+12"]
invalid = ["E+2", "3.e", "1.2.3", "8-", "2E3.", "4 2", "-.", "2e+"]
assert all(is_number(s) for s in valid)
assert not any(is_number(s) for s in invalid)
assert not any(is_number(s) for s in ["inf", "nan", " 1", "1_000", "+", "e", ".", "1e2e3", "3-"])

# Cross-check: the rules of the statement as one regular expression.
RULE = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")
rng = random.Random(65)
for _ in range(3000):
    s = "".join(rng.choice("0123456789+-.eE") for _ in range(rng.randint(1, 6)))
    assert is_number(s) == bool(RULE.fullmatch(s)), s
