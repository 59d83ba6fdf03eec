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
assert multiply("123", "45") == "5535"
assert multiply("0", "999") == "0"
assert multiply("9", "9") == "81"
assert multiply("99999", "99999") == str(99999 * 99999)
assert multiply("1", "1") == "1"
