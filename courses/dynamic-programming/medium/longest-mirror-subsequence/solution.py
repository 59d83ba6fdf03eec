def longest_mirror_subsequence(s):
    n = len(s)
    below = [0] * n
    for i in range(n - 1, -1, -1):
        row = [0] * n
        row[i] = 1
        for j in range(i + 1, n):
            if s[i] == s[j]:
                row[j] = below[j - 1] + 2
            else:
                row[j] = max(below[j], row[j - 1])
        below = row
    return below[n - 1] if n else 0


# --- tests ---
import random
from itertools import combinations

assert longest_mirror_subsequence("estimate") == 5
assert longest_mirror_subsequence("banister") == 1
assert longest_mirror_subsequence("q") == 1
assert longest_mirror_subsequence("zzzzz") == 5
assert longest_mirror_subsequence("pq") == 1
assert longest_mirror_subsequence("pqp") == 3


def brute(s):
    for size in range(len(s), 0, -1):
        for picked in combinations(s, size):
            if picked == picked[::-1]:
                return size
    return 0


rng = random.Random(97)
for _ in range(300):
    s = "".join(rng.choice("abc") for _ in range(rng.randint(1, 10)))
    assert longest_mirror_subsequence(s) == brute(s), s
