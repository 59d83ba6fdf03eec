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
import random

cases = [
    ("5708", "694", "6402"),
    ("9", "9991", "10000"),      # carry through every column
    ("0", "38", "38"),
    ("0", "0", "0"),
    ("1", "9999", "10000"),
    ("250", "750", "1000"),
]
for a, b, expected in cases:
    assert add_strings(a, b) == expected, (a, b)
    assert add_strings(b, a) == expected, (b, a)

rng = random.Random(415)
for _ in range(300):
    a, b = str(rng.randint(0, 10 ** rng.randint(1, 30))), str(rng.randint(0, 10 ** rng.randint(1, 30)))
    assert add_strings(a, b) == str(int(a) + int(b)), (a, b)

long_nines = "9" * 5000
assert add_strings(long_nines, "1") == "1" + "0" * 5000
