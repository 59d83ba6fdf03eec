def ones_up_to(n):
    total = 0
    p = 1
    while p <= n:
        high, cur, low = n // (p * 10), (n // p) % 10, n % p
        total += high * p
        if cur > 1:
            total += p
        elif cur == 1:
            total += low + 1
        p *= 10
    return total


# --- tests ---
cases = [(21, 13), (110, 33), (1000, 301), (0, 0), (1, 1), (9, 1), (10, 2), (99, 20), (10 ** 9, 900000001)]
for n, expected in cases:
    assert ones_up_to(n) == expected, n


# Cross-check: write every number out and count, with a running total.
running = 0
for n in range(0, 3000):
    running += str(n).count("1")
    assert ones_up_to(n) == running, n

# Up to 10^k - 1, each of the k positions shows a 1 in a tenth of the numbers: k · 10^(k-1).
assert all(ones_up_to(10 ** k - 1) == k * 10 ** (k - 1) for k in range(1, 12))
