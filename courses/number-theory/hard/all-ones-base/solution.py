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
assert all_ones_base(13) == 3
assert all_ones_base(4681) == 8
assert all_ones_base(10**18) == 10**18 - 1
assert all_ones_base(3) == 2
assert all_ones_base(2**60 - 1) == 2
assert all_ones_base(1 + 10**6 + 10**12) == 10**6
