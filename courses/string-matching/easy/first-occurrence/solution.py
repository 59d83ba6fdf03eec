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
assert first_occurrence("sadbutsad", "sad") == 0
assert first_occurrence("aaaaab", "aab") == 3
assert first_occurrence("", "a") == -1
assert first_occurrence("abc", "abcd") == -1
assert first_occurrence("ababcabab", "abab") == 0
assert first_occurrence("xxababcab", "abc") == 4
assert failure("aabaaab") == [0, 1, 0, 1, 2, 2, 3]
