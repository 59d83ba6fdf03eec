def triangle_row(r):
    row = [1]
    for _ in range(r):
        row.append(1)
        for k in range(len(row) - 2, 0, -1):
            row[k] += row[k - 1]
    return row


# --- tests ---
assert triangle_row(3) == [1, 3, 3, 1]
assert triangle_row(0) == [1]
assert triangle_row(1) == [1, 1]
assert triangle_row(4) == [1, 4, 6, 4, 1]
assert sum(triangle_row(33)) == 2 ** 33
