def column_number(label):
    n = 0
    for c in label:
        n = n * 26 + (ord(c) - ord("A") + 1)
    return n


# --- tests ---
assert column_number("A") == 1
assert column_number("Z") == 26
assert column_number("AB") == 28
assert column_number("ZY") == 701
assert column_number("FXSHRXW") == 2147483647
