def only_small_primes(n):
    if n <= 0:
        return False
    for p in (2, 3, 5):
        while n % p == 0:
            n //= p
    return n == 1


# --- tests ---
assert only_small_primes(6) is True
assert only_small_primes(14) is False
assert only_small_primes(1) is True
assert only_small_primes(0) is False
assert only_small_primes(-30) is False
assert only_small_primes(2 ** 10 * 3 ** 5 * 5 ** 3) is True
