def grammar_symbol(n, k):
    if n == 1:
        return 0
    parent = grammar_symbol(n - 1, (k + 1) // 2)
    return parent if k % 2 == 1 else 1 - parent


# --- tests ---
assert grammar_symbol(5, 12) == 1
assert grammar_symbol(40, 549755813888) == 1
assert grammar_symbol(1, 1) == 0
assert all(grammar_symbol(45, k) == bin(k - 1).count("1") % 2 for k in (1, 2, 3, 2 ** 44, 123456789))

# Against building the rows by the rewriting rule.
row = "0"
for n in range(1, 12):
    assert "".join(str(grammar_symbol(n, k)) for k in range(1, len(row) + 1)) == row, n
    row = "".join("01" if ch == "0" else "10" for ch in row)
