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
assert derangements(3) == 2
assert derangements(4) == 9
assert derangements(0) == 1
assert derangements(1) == 0
assert all(derangements(n) == sum(all(p[i] != i for i in range(n)) for p in permutations(range(n))) for n in range(8))
