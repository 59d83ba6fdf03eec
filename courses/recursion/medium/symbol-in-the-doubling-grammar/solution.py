def grammar_symbol(n, k):
    if n == 1:
        return 0
    parent = grammar_symbol(n - 1, (k + 1) // 2)
    return parent if k % 2 == 1 else 1 - parent


# --- tests ---
assert grammar_symbol(2, 2) == 1
assert grammar_symbol(4, 6) == 0
assert grammar_symbol(1, 1) == 0
assert [grammar_symbol(4, k) for k in range(1, 9)] == [0, 1, 1, 0, 1, 0, 0, 1]
assert all(grammar_symbol(30, k) == bin(k - 1).count("1") % 2 for k in (1, 2, 3, 2 ** 29, 123456789))
