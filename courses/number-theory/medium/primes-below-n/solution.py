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
cases = [(20, 8), (11, 4), (1, 0), (0, 0), (2, 0), (3, 1), (100, 25), (10 ** 6, 78498)]
for n, expected in cases:
    assert count_primes(n) == expected, n


def is_prime(k):
    return k >= 2 and all(k % d for d in range(2, int(k ** 0.5) + 1))


running = 0
for n in range(0, 3000):
    assert count_primes(n) == running, n
    running += is_prime(n)

# The largest input allowed.
assert count_primes(3 * 10 ** 6) == 216816
