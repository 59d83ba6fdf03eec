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
assert zigzag_rows("PAYPALISHIRING", 3) == "PAHNAPLSIIGYIR"
assert zigzag_rows("PAYPALISHIRING", 4) == "PINALSIGYAHRPI"
assert zigzag_rows("A", 1) == "A"
assert zigzag_rows("AB", 1) == "AB"
assert zigzag_rows("ABC", 5) == "ABC"
