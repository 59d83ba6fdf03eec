def add_strings(a, b):
    i, j = len(a) - 1, len(b) - 1
    carry = 0
    out = []
    while i >= 0 or j >= 0 or carry:
        total = carry
        if i >= 0:
            total += ord(a[i]) - 48
            i -= 1
        if j >= 0:
            total += ord(b[j]) - 48
            j -= 1
        out.append(chr(48 + total % 10))
        carry = total // 10
    return "".join(reversed(out))


# --- tests ---
assert add_strings("456", "77") == "533"
assert add_strings("0", "0") == "0"
assert add_strings("99", "1") == "100"
assert add_strings("1", "9999") == "10000"
assert add_strings("123456789" * 5, "987654321" * 5) == str(int("123456789" * 5) + int("987654321" * 5))
