def divisor_counts(n):
    d = [0] * (n + 1)
    for i in range(1, n + 1):
        for j in range(i, n + 1, i):
            d[j] += 1
    return d


# --- tests ---
assert divisor_counts(6) == [0, 1, 2, 2, 3, 2, 4]
assert divisor_counts(0) == [0]
assert divisor_counts(1) == [0, 1]
assert divisor_counts(360)[360] == 24
assert divisor_counts(97)[97] == 2
