def failure(p):
    fail = [0] * len(p)
    k = 0
    for i in range(1, len(p)):
        while k and p[i] != p[k]:
            k = fail[k - 1]
        if p[i] == p[k]:
            k += 1
        fail[i] = k
    return fail


def first_occurrence(t, p):
    fail = failure(p)
    k = 0
    for i, ch in enumerate(t):
        while k and ch != p[k]:
            k = fail[k - 1]
        if ch == p[k]:
            k += 1
        if k == len(p):
            return i - len(p) + 1
    return -1


# --- tests ---
import random

assert first_occurrence("tintinnabulation", "tinn") == 3
assert first_occurrence("aaaaab", "aab") == 3
assert first_occurrence("abc", "abcd") == -1
assert first_occurrence("", "a") == -1
assert first_occurrence("ababcabab", "abab") == 0
assert failure("aabaaab") == [0, 1, 0, 1, 2, 2, 3]
assert first_occurrence("a" * 200000, "a" * 199999 + "b") == -1

rng = random.Random(2733)
for _ in range(400):
    t = "".join(rng.choice("ab") for _ in range(rng.randint(0, 12)))
    p = "".join(rng.choice("ab") for _ in range(rng.randint(1, 4)))
    assert first_occurrence(t, p) == t.find(p), (t, p)
