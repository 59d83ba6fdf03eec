def only_small_primes(n):
    if n <= 0:
        return False
    for p in (2, 3, 5):
        while n % p == 0:
            n //= p
    return n == 1


# --- tests ---
cases = [(360, True), (42, False), (-60, False), (1, True), (0, False), (-30, False), (49, False),
         (2 ** 10 * 3 ** 5 * 5 ** 3, True), (999999999989, False)]
for n, expected in cases:
    assert only_small_primes(n) is expected, n


# Cross-check: find the largest prime factor by trial division.
def largest_prime_factor(n):
    best, p = 1, 2
    while p * p <= n:
        while n % p == 0:
            best, n = p, n // p
        p += 1
    return max(best, n) if n > 1 else best


assert all(only_small_primes(n) == (largest_prime_factor(n) <= 5) for n in range(1, 3000))

# The largest allowed value built from 2, 3 and 5 only, and a neighbour that is not.
assert only_small_primes(2 ** 12 * 5 ** 12) is True and only_small_primes(2 ** 12 * 5 ** 12 - 1) is False
