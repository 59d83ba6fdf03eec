def count_primes(n):
    if n < 3:
        return 0
    is_prime = bytearray([1]) * n
    is_prime[0] = is_prime[1] = 0
    p = 2
    while p * p < n:
        if is_prime[p]:
            is_prime[p * p::p] = bytearray(len(range(p * p, n, p)))
        p += 1
    return sum(is_prime)


# --- tests ---
assert count_primes(10) == 4
assert count_primes(2) == 0
assert count_primes(0) == 0
assert count_primes(3) == 1
assert count_primes(7) == 3
assert count_primes(100) == 25
assert count_primes(10 ** 6) == 78498
