def all_ones_base(n):
    for m in range(n.bit_length(), 2, -1):
        guess = int(round(n ** (1.0 / (m - 1))))
        for b in (guess - 1, guess, guess + 1):
            if b < 2:
                continue
            total, power = 0, 1
            for _ in range(m):
                total += power
                power *= b
            if total == n:
                return b
    return n - 1


# --- tests ---
cases = [(31, 2), (2801, 7), (1000003, 1000002), (3, 2), (13, 3), (2 ** 60 - 1, 2),
         (1 + 10 ** 6 + 10 ** 12, 10 ** 6), (10 ** 18, 10 ** 18 - 1), (4 * 10 ** 18, 4 * 10 ** 18 - 1)]
for n, expected in cases:
    assert all_ones_base(n) == expected, n


# Cross-check: try every base and read off the digits.
def brute(n):
    for b in range(2, n):
        x = n
        while x and x % b == 1:
            x //= b
        if x == 0:
            return b


assert all(all_ones_base(n) == brute(n) for n in range(3, 3000))

# Near the upper bound: 111 in base 1,999,999,999 is just below 4·10^18.
for b in (999999999, 1999999999):
    assert all_ones_base(1 + b + b * b) == b
