from functools import lru_cache


def count_decodings(digits):
    n = len(digits)

    @lru_cache(maxsize=None)
    def ways(i):
        if i == n:
            return 1
        if digits[i] == "0":
            return 0
        total = ways(i + 1)
        if i + 1 < n and 10 <= int(digits[i:i + 2]) <= 26:
            total += ways(i + 2)
        return total

    return ways(0)


# --- tests ---
import random

assert count_decodings("1213") == 5
assert count_decodings("2106") == 1
assert count_decodings("301") == 0
assert count_decodings("10") == 1
assert count_decodings("7") == 1
assert count_decodings("0") == 0
assert count_decodings("27") == 1                     # 27 is not a letter
assert count_decodings("1" * 120) == 8670007398507948658051921   # Fibonacci number 121


def brute(digits):
    if not digits:
        return 1
    total = 0
    for size in (1, 2):
        piece = digits[:size]
        if len(piece) == size and piece[0] != "0" and 1 <= int(piece) <= 26:
            total += brute(digits[size:])
    return total


rng = random.Random(778)
for _ in range(400):
    digits = "".join(rng.choice("0126789") for _ in range(rng.randint(1, 12)))
    assert count_decodings(digits) == brute(digits), digits
