MOD = 10 ** 9 + 7


def derangements(n):
    if n == 0:
        return 1
    prev2, prev1 = 1, 0
    for i in range(2, n + 1):
        prev2, prev1 = prev1, (i - 1) * (prev1 + prev2) % MOD
    return prev1


# --- tests ---
from itertools import permutations

cases = [(5, 44), (1, 0), (0, 1), (2, 1), (3, 2)]
for n, expected in cases:
    assert derangements(n) == expected, n
assert all(derangements(n) == sum(all(p[i] != i for i in range(n)) for p in permutations(range(n)))
           for n in range(8))
# A second recurrence, D(n) = n·D(n - 1) + (-1)^n, checked at the largest n.
assert derangements(500000) == (500000 * derangements(499999) + 1) % MOD
