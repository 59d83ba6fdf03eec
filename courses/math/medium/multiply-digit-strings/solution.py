def multiply(a, b):
    slots = [0] * (len(a) + len(b))
    for i, x in enumerate(reversed(a)):
        for j, y in enumerate(reversed(b)):
            slots[i + j] += int(x) * int(y)
    carry = 0
    for k in range(len(slots)):
        carry, slots[k] = divmod(slots[k] + carry, 10)
    text = "".join(map(str, reversed(slots))).lstrip("0")
    return text or "0"


# --- tests ---
import random

cases = [
    ("307", "46", "14122"),
    ("0", "5821", "0"),        # the slots would read "00000" before stripping
    ("999", "99", "98901"),
    ("0", "99", "0"),
    ("9", "9", "81"),
    ("1", "1", "1"),
    ("100", "1000", "100000"),
]
for a, b, expected in cases:
    assert multiply(a, b) == expected, (a, b)

rng = random.Random(43)
for _ in range(300):
    a, b = str(rng.randint(0, 10 ** rng.randint(1, 25))), str(rng.randint(0, 10 ** rng.randint(1, 25)))
    assert multiply(a, b) == str(int(a) * int(b)), (a, b)

# The longest inputs allowed.
assert multiply("9" * 300, "8" * 300) == str(int("9" * 300) * int("8" * 300))
