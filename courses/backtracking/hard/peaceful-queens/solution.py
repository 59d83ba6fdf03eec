def count_queens(n):
    cols, diag, anti = set(), set(), set()

    def place(r):
        if r == n:
            return 1
        total = 0
        for c in range(n):
            if c in cols or r - c in diag or r + c in anti:
                continue
            cols.add(c)
            diag.add(r - c)
            anti.add(r + c)
            total += place(r + 1)
            cols.remove(c)
            diag.remove(r - c)
            anti.remove(r + c)
        return total

    return place(0)


# --- tests ---
import itertools

assert count_queens(6) == 4
assert count_queens(3) == 0
assert count_queens(1) == 1
assert count_queens(2) == 0
assert count_queens(8) == 92
assert count_queens(10) == 724


def brute(n):
    # One queen per row and per column is a permutation; keep those with no shared diagonal.
    return sum(
        all(abs(cols[a] - cols[b]) != b - a for a in range(n) for b in range(a + 1, n))
        for cols in itertools.permutations(range(n)))


for n in range(1, 8):
    assert count_queens(n) == brute(n), n
