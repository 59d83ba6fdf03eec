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
assert nth_smooth(10) == 12
assert nth_smooth(1) == 1
assert [nth_smooth(k) for k in range(1, 12)] == [1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15]
assert nth_smooth(1690) == 2123366400
