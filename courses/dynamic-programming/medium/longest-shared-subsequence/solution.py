def longest_shared(a, b):
    if len(b) > len(a):
        a, b = b, a
    prev = [0] * (len(b) + 1)
    for ca in a:
        cur = [0] * (len(b) + 1)
        for j, cb in enumerate(b, 1):
            if ca == cb:
                cur[j] = prev[j - 1] + 1
            else:
                cur[j] = max(prev[j], cur[j - 1])
        prev = cur
    return prev[-1]


# --- tests ---
assert longest_shared("abcde", "ace") == 3
assert longest_shared("abc", "def") == 0
assert longest_shared("aaaa", "aa") == 2
assert longest_shared("x", "x") == 1
assert longest_shared("", "abc") == 0
assert longest_shared("abcba", "abcbcba") == 5
