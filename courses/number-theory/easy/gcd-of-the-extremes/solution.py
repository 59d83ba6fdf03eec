def gcd(a, b):
    while b:
        a, b = b, a % b
    return a


def gcd_of_extremes(nums):
    return gcd(max(nums), min(nums))


# --- tests ---
assert gcd_of_extremes([2, 5, 6, 9, 10]) == 2
assert gcd_of_extremes([7, 5, 6, 8, 3]) == 1
assert gcd_of_extremes([4]) == 4
assert gcd_of_extremes([6, 6, 6]) == 6
assert gcd_of_extremes([999999937 * 2, 999999937]) == 999999937
