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
assert count_decodings("226") == 3
assert count_decodings("06") == 0
assert count_decodings("10") == 1
assert count_decodings("100") == 0
assert count_decodings("1") == 1
assert count_decodings("1" * 40) == 165580141
