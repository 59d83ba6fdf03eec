VALUES = {"I": 1, "V": 5, "X": 10, "L": 50, "C": 100, "D": 500, "M": 1000}


def roman_value(s):
    total = 0
    for i, ch in enumerate(s):
        v = VALUES[ch]
        if i + 1 < len(s) and VALUES[s[i + 1]] > v:
            total -= v
        else:
            total += v
    return total


# --- tests ---
cases = [("XXVII", 27), ("CDXLIV", 444), ("MMXCIX", 2099), ("I", 1), ("MMMCMXCIX", 3999), ("XLIX", 49)]
for s, expected in cases:
    assert roman_value(s) == expected, s


# Cross-check: write every value from 1 to 3999 as a numeral, then read it back.
def to_roman(n):
    table = [(1000, "M"), (900, "CM"), (500, "D"), (400, "CD"), (100, "C"), (90, "XC"),
             (50, "L"), (40, "XL"), (10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")]
    out = []
    for value, symbol in table:
        while n >= value:
            out.append(symbol)
            n -= value
    return "".join(out)


assert all(roman_value(to_roman(n)) == n for n in range(1, 4000))

# The longest numeral in range is 15 symbols long.
assert roman_value("MMMDCCCLXXXVIII") == 3888
