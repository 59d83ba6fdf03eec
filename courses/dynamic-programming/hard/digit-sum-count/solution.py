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
import random

assert digit_sum_count(35, 4) == 4
assert digit_sum_count(1000, 2) == 6          # the tight path 10__ must not reuse free counts
assert digit_sum_count(0, 0) == 1
assert digit_sum_count(8, 9) == 0
assert digit_sum_count(10 ** 18, 1) == 19
assert digit_sum_count(10 ** 18, 200) == 0
assert digit_sum_count(10 ** 18 - 1, 162) == 1      # only 999...9 (18 nines)


def brute(N, s):
    return sum(1 for x in range(N + 1) if sum(map(int, str(x))) == s)


rng = random.Random(197)
for _ in range(200):
    N, s = rng.randint(0, 3000), rng.randint(0, 30)
    assert digit_sum_count(N, s) == brute(N, s), (N, s)
