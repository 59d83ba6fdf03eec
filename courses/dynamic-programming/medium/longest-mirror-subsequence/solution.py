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
assert longest_mirror_subsequence("character") == 5
assert longest_mirror_subsequence("abcd") == 1
assert longest_mirror_subsequence("") == 0
assert longest_mirror_subsequence("aaaa") == 4
assert longest_mirror_subsequence("bbbab") == 4
assert longest_mirror_subsequence("ab") == 1
