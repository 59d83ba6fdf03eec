from math import factorial


def kth_arrangement(n, k):
    digits = [str(d) for d in range(1, n + 1)]
    k -= 1
    out = []
    for i in range(n - 1, -1, -1):
        index, k = divmod(k, factorial(i))
        out.append(digits.pop(index))
    return "".join(out)


# --- tests ---
from itertools import permutations

cases = [(3, 5, "312"), (4, 14, "3142"), (5, 25, "21345"), (5, 1, "12345"), (3, 2, "132"), (1, 1, "1"), (4, 24, "4321")]
for n, k, expected in cases:
    assert kth_arrangement(n, k) == expected, (n, k)

# Cross-check: every k for n up to 6 against the listed orderings.
for n in range(1, 7):
    listed = ["".join(p) for p in permutations("123456789"[:n])]
    assert all(kth_arrangement(n, k) == listed[k - 1] for k in range(1, len(listed) + 1)), n

# The largest case: the last ordering of nine digits, and the first one that starts with 2.
assert kth_arrangement(9, 362880) == "987654321" and kth_arrangement(9, 40321) == "213456789"
