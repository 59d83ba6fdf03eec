from functools import lru_cache


def digit_sum_count(N, s):
    digits = str(N)

    @lru_cache(maxsize=None)
    def go(pos, left, tight):
        if pos == len(digits):
            return 1 if left == 0 else 0
        limit = int(digits[pos]) if tight else 9
        total = 0
        for d in range(min(limit, left) + 1):
            total += go(pos + 1, left - d, tight and d == limit)
        return total

    return go(0, s, True)


# --- tests ---
assert digit_sum_count(20, 2) == 3
assert digit_sum_count(100, 1) == 3
assert digit_sum_count(0, 0) == 1
assert digit_sum_count(9, 10) == 0
assert digit_sum_count(10 ** 18, 1) == 19
assert all(digit_sum_count(n, k) == sum(1 for x in range(n + 1) if sum(map(int, str(x))) == k)
           for n in (0, 7, 55, 309) for k in range(0, 12))
