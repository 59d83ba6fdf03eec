def nth_smooth(n):
    seq = [1]
    i2 = i3 = i5 = 0
    while len(seq) < n:
        a, b, c = 2 * seq[i2], 3 * seq[i3], 5 * seq[i5]
        nxt = min(a, b, c)
        seq.append(nxt)
        i2 += nxt == a
        i3 += nxt == b
        i5 += nxt == c
    return seq[n - 1]


# --- tests ---
cases = [(12, 16), (7, 8), (15, 24), (1, 1), (11, 15)]
for n, expected in cases:
    assert nth_smooth(n) == expected, n


def smooth(x):
    for p in (2, 3, 5):
        while x % p == 0:
            x //= p
    return x == 1


listed = [x for x in range(1, 5000) if smooth(x)]
assert [nth_smooth(k) for k in range(1, len(listed) + 1)] == listed
assert nth_smooth(1500) == 859963392
