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
assert decimal_expansion(1, 2) == "0.5"
assert decimal_expansion(4, 333) == "0.(012)"
assert decimal_expansion(-50, 8) == "-6.25"
assert decimal_expansion(0, -5) == "0"
assert decimal_expansion(1, 6) == "0.1(6)"
assert decimal_expansion(22, 7) == "3.(142857)"
assert decimal_expansion(1, 101) == "0.(0099)"
assert decimal_expansion(-2 ** 31, -1) == "2147483648"
