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
assert all_occurrences("abababa", "aba") == [0, 2, 4]
assert all_occurrences("aaaa", "b") == []
assert all_occurrences("", "a") == []
assert all_occurrences("aaaa", "aa") == [0, 1, 2]
assert z_function("aabxaab") == [0, 1, 0, 0, 3, 1, 0]
