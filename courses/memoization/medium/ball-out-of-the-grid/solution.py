from functools import cache


def ways_out(m, n, moves, row, col, mod=10**9 + 7):
    @cache
    def count(r, c, left):
        if r < 0 or r >= m or c < 0 or c >= n:
            return 1
        if left == 0:
            return 0
        return (count(r + 1, c, left - 1) + count(r - 1, c, left - 1)
                + count(r, c + 1, left - 1) + count(r, c - 1, left - 1)) % mod

    return count(row, col, moves)


# --- tests ---
import random

assert ways_out(2, 3, 2, 0, 1) == 6
assert ways_out(3, 3, 2, 1, 1) == 4
assert ways_out(3, 3, 0, 1, 1) == 0
assert ways_out(1, 1, 1, 0, 0) == 4
assert 0 <= ways_out(40, 40, 40, 20, 20) < 10 ** 9 + 7


def walks(m, n, moves, r, c):                         # every sequence, no cache
    if not (0 <= r < m and 0 <= c < n):
        return 1
    if moves == 0:
        return 0
    return sum(walks(m, n, moves - 1, r + dr, c + dc) for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)))


rng = random.Random(767)
for _ in range(100):
    m, n, k = rng.randint(1, 3), rng.randint(1, 3), rng.randint(0, 6)
    r, c = rng.randrange(m), rng.randrange(n)
    assert ways_out(m, n, k, r, c) == walks(m, n, k, r, c), (m, n, k, r, c)
