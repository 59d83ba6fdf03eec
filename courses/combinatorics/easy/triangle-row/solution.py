def triangle_row(r):
    row = [1]
    for _ in range(r):
        row.append(1)
        for k in range(len(row) - 2, 0, -1):
            row[k] += row[k - 1]
    return row


# --- tests ---
from math import comb

assert triangle_row(5) == [1, 5, 10, 10, 5, 1]
assert triangle_row(8) == [1, 8, 28, 56, 70, 56, 28, 8, 1]
assert triangle_row(0) == [1]
assert triangle_row(3) == [1, 3, 3, 1]        # where the left-to-right update goes wrong
assert all(triangle_row(r) == [comb(r, k) for k in range(r + 1)] for r in range(41))
