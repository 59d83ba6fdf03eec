def balanced_digit_halves(low, high):
    count = 0
    for x in range(low, high + 1):
        d = str(x)
        if len(d) % 2 == 0:
            half = len(d) // 2
            if sum(map(int, d[:half])) == sum(map(int, d[half:])):
                count += 1
    return count


# --- tests ---
assert balanced_digit_halves(1, 100) == 9
assert balanced_digit_halves(1200, 1230) == 4
assert balanced_digit_halves(1, 9) == 0
assert balanced_digit_halves(11, 11) == 1
assert balanced_digit_halves(100, 999) == 0
assert balanced_digit_halves(1000, 9999) == 615
