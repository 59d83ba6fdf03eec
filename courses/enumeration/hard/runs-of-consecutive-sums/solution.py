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


assert runs_of_consecutive_sums(9) == 3
assert runs_of_consecutive_sums(16) == 1
assert runs_of_consecutive_sums(1) == 1
assert runs_of_consecutive_sums(15) == 4
assert all(runs_of_consecutive_sums(n) == odd_divisors(n) for n in range(1, 300))
assert runs_of_consecutive_sums(10 ** 9) == 10
