def column_number(label):
    n = 0
    for c in label:
        n = n * 26 + (ord(c) - ord("A") + 1)
    return n


# --- tests ---
cases = [("D", 4), ("BD", 56), ("ZZ", 702), ("AAA", 703), ("A", 1), ("Z", 26), ("AZ", 52), ("ZZZZZZ", 321272406)]
for label, expected in cases:
    assert column_number(label) == expected, label


# Cross-check: count through the labels the way the spreadsheet does, like an odometer.
def next_label(label):
    letters = list(label)
    k = len(letters) - 1
    while k >= 0 and letters[k] == "Z":
        letters[k] = "A"
        k -= 1
    if k < 0:
        return "A" + "".join(letters)
    letters[k] = chr(ord(letters[k]) + 1)
    return "".join(letters)


label = "A"
for number in range(1, 20000):
    assert column_number(label) == number, label
    label = next_label(label)
assert label == "ACOF"
