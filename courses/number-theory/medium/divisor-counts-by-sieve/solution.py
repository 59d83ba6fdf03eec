def divisor_counts(n):
    d = [0] * (n + 1)
    for i in range(1, n + 1):
        for j in range(i, n + 1, i):
            d[j] += 1
    return d


# --- tests ---
assert divisor_counts(8) == [0, 1, 2, 2, 3, 2, 4, 2, 4]
assert divisor_counts(0) == [0]
d = divisor_counts(2000)
assert all(d[k] == sum(1 for i in range(1, k + 1) if k % i == 0) for k in range(1, 2001))
assert divisor_counts(200000)[166320] == 160       # a number with many divisors
