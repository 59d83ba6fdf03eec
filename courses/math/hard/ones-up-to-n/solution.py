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


def _slow(n):
    return sum(str(i).count("1") for i in range(n + 1))


# --- tests ---
assert ones_up_to(13) == 6
assert ones_up_to(0) == 0
assert ones_up_to(1) == 1
assert all(ones_up_to(n) == _slow(n) for n in range(0, 1200, 7))
assert ones_up_to(10**9) == 900000001
