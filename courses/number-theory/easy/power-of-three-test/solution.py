def is_power_of_three(n):
    return n > 0 and 1162261467 % n == 0


# --- tests ---
cases = [(243, True), (63, False), (1, True), (-9, False), (0, False), (1162261467, True),
         (2 * 10 ** 9, False), (-2 * 10 ** 9, False), (1162261467 // 3 * 2, False)]
for n, expected in cases:
    assert is_power_of_three(n) is expected, n

powers = {3 ** k for k in range(20)}
assert all(is_power_of_three(n) == (n in powers) for n in range(-50, 100000))

# Numbers one away from a power of three are never powers of three (beyond 1, 2, 4).
assert not any(is_power_of_three(3 ** k + d) for k in range(2, 19) for d in (-1, 1))
