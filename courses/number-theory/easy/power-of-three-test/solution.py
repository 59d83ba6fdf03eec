def is_power_of_three(n):
    return n > 0 and 1162261467 % n == 0


# --- tests ---
assert is_power_of_three(27) is True
assert is_power_of_three(0) is False
assert is_power_of_three(45) is False
assert is_power_of_three(1) is True
assert is_power_of_three(-3) is False
assert is_power_of_three(1162261467) is True
assert all(is_power_of_three(3**k) for k in range(20))
