def runs_of_consecutive_sums(n):
    count, k = 0, 1
    while k * (k - 1) // 2 < n:
        if (n - k * (k - 1) // 2) % k == 0:
            count += 1
        k += 1
    return count


# --- tests ---
def odd_divisors(n):
    while n % 2 == 0:
        n //= 2
    return sum(1 for d in range(1, n + 1) if n % d == 0)


assert runs_of_consecutive_sums(21) == 4
assert runs_of_consecutive_sums(32) == 1
assert runs_of_consecutive_sums(1) == 1
assert runs_of_consecutive_sums(45) == 6
assert all(runs_of_consecutive_sums(n) == odd_divisors(n) for n in range(1, 300))
assert runs_of_consecutive_sums(10 ** 9) == 10
assert runs_of_consecutive_sums(2 * 10 ** 9) == 10


def by_starts(n):
    # Every start a, extended until the sum reaches or passes n.
    count = 0
    for a in range(1, n + 1):
        total, x = 0, a
        while total < n:
            total += x
            x += 1
        count += total == n
    return count


assert all(runs_of_consecutive_sums(n) == by_starts(n) for n in range(1, 200))
