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
assert all(is_number(s) for s in ["2", "-0.1", "4.", ".9", "2e10", "-90E3", "3e+7", "53.5e93"])
assert not any(is_number(s) for s in ["abc", "1e", "e3", "99e2.5", "--6", "-+3", ".", "95a54e53"])
assert not any(is_number(s) for s in ["inf", "nan", " 1", "1_000", "+", "e"])
assert is_number("0") and is_number("+.8") and not is_number("+.e1")
