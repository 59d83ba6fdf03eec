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
assert balanced_digit_halves(10, 60) == 5
assert balanced_digit_halves(2405, 2450) == 5
assert balanced_digit_halves(100, 999) == 0
assert balanced_digit_halves(1, 9) == 0
assert balanced_digit_halves(11, 11) == 1
assert balanced_digit_halves(1000, 9999) == 615
assert balanced_digit_halves(10000, 30000) == 0


def by_digit_sums(low, high):
    # Count from the other side: pairs of half-strings with equal digit sums.
    count = 0
    for length in (2, 4):
        h = length // 2
        for left in range(10 ** (h - 1), 10 ** h):
            for right in range(10 ** h):
                x = left * 10 ** h + right
                if low <= x <= high and sum(map(int, str(left))) == sum(map(int, str(right).zfill(h))):
                    count += 1
    return count


for low, high in [(1, 30000), (10, 99), (1230, 4567), (99, 101), (5000, 5000)]:
    assert balanced_digit_halves(low, high) == by_digit_sums(low, high), (low, high)
