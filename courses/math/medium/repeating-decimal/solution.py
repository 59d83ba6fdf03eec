def fraction_text(num, den):
    sign = "-" if num * den < 0 else ""
    num, den = abs(num), abs(den)
    whole, rem = divmod(num, den)
    if rem == 0:
        return sign + str(whole)
    digits = []
    seen = {}
    while rem and rem not in seen:
        seen[rem] = len(digits)
        digit, rem = divmod(rem * 10, den)
        digits.append(str(digit))
    if rem:
        i = seen[rem]
        digits = digits[:i] + ["("] + digits[i:] + [")"]
    return sign + str(whole) + "." + "".join(digits)


# --- tests ---
assert fraction_text(1, 2) == "0.5"
assert fraction_text(2, 3) == "0.(6)"
assert fraction_text(-1, 6) == "-0.1(6)"
assert fraction_text(0, -5) == "0"
assert fraction_text(4, 333) == "0.(012)"
assert fraction_text(-2**31, -1) == str(2**31)
