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
assert read_int("   -42 apples") == -42
assert read_int("91283472332") == 2147483647
assert read_int("-91283472332") == -2147483648
assert read_int("+-12") == 0
assert read_int("- 12") == 0
assert read_int("") == 0
assert read_int("0032") == 32
