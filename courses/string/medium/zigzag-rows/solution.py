def zigzag_rows(s, rows):
    if rows == 1 or rows >= len(s):
        return s
    lines = [[] for _ in range(rows)]
    row, step = 0, 1
    for ch in s:
        lines[row].append(ch)
        if row == 0:
            step = 1
        elif row == rows - 1:
            step = -1
        row += step
    return "".join("".join(line) for line in lines)


# --- tests ---
import random

cases = [
    ("WATERFALLS", 3, "WRLAEFLSTA"),
    ("CONVEYOR", 4, "COOYRNEV"),
    ("Q7.", 1, "Q7."),
    ("AB", 1, "AB"),
    ("CONVEYOR", 2, "CNEOOVYR"),
    ("ABC", 5, "ABC"),              # more rows than characters
]
for s, rows, expected in cases:
    assert zigzag_rows(s, rows) == expected, (s, rows)


# Cross-check: the row of position k follows the period 2 * (rows - 1).
def brute(s, rows):
    if rows == 1:
        return s
    period = 2 * (rows - 1)
    row_of = [min(k % period, period - k % period) for k in range(len(s))]
    return "".join(ch for r in range(rows) for ch, rr in zip(s, row_of) if rr == r)


rng = random.Random(6)
for _ in range(300):
    s = "".join(rng.choice("abcdef") for _ in range(rng.randint(1, 20)))
    rows = rng.randint(1, 7)
    assert zigzag_rows(s, rows) == brute(s, rows), (s, rows)

# The zigzag only rearranges: the result is a permutation of the input.
assert sorted(zigzag_rows("WATERFALLS" * 120, 37)) == sorted("WATERFALLS" * 120)
