def z_function(s):
    n = len(s)
    z = [0] * n
    l = r = 0
    for i in range(1, n):
        if i < r:
            z[i] = min(r - i, z[i - l])
        while i + z[i] < n and s[z[i]] == s[i + z[i]]:
            z[i] += 1
        if i + z[i] > r:
            l, r = i, i + z[i]
    return z


def all_occurrences(t, p):
    s = p + "\0" + t
    z = z_function(s)
    m = len(p)
    return [i - m - 1 for i in range(m + 1, len(s)) if z[i] == m]


# --- tests ---
import random

assert all_occurrences("nanannan", "nan") == [0, 2, 5]
assert all_occurrences("aaaa", "b") == []
assert all_occurrences("", "a") == []
assert all_occurrences("aa", "a") == [0, 1]
assert all_occurrences("aaaa", "aa") == [0, 1, 2]
assert z_function("aabxaab") == [0, 1, 0, 0, 3, 1, 0]

rng = random.Random(3119)
for _ in range(400):
    t = "".join(rng.choice("ab") for _ in range(rng.randint(0, 12)))
    p = "".join(rng.choice("ab") for _ in range(rng.randint(1, 4)))
    assert all_occurrences(t, p) == [i for i in range(len(t) - len(p) + 1) if t[i:i + len(p)] == p], (t, p)
