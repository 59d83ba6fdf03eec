def longest_mirror(s):
    best_lo, best_hi = 0, 0
    n = len(s)
    for i in range(n):
        for lo, hi in ((i, i), (i, i + 1)):
            while lo >= 0 and hi < n and s[lo] == s[hi]:
                lo -= 1
                hi += 1
            if hi - lo - 1 > best_hi - best_lo:
                best_lo, best_hi = lo + 1, hi
    return s[best_lo:best_hi]


# --- tests ---
assert longest_mirror("forgeeksskeegfor") == "geeksskeeg"
assert longest_mirror("abc") == "a"
assert longest_mirror("abba") == "abba"
assert longest_mirror("x") == "x"
assert longest_mirror("aaaa") == "aaaa"
assert longest_mirror("cabad") == "aba"
