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
assert ways_out(2, 2, 2, 0, 0) == 6
assert ways_out(1, 3, 3, 0, 1) == 12
assert ways_out(3, 3, 0, 1, 1) == 0
assert ways_out(1, 1, 1, 0, 0) == 4


def _walks(m, n, moves, r, c):
    if not (0 <= r < m and 0 <= c < n):
        return 1
    if moves == 0:
        return 0
    return sum(_walks(m, n, moves - 1, r + dr, c + dc) for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)))


assert all(ways_out(3, 2, k, 1, 0) == _walks(3, 2, k, 1, 0) for k in range(7))
