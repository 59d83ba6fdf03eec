def shortest_mirror(s):
    j = s + "#" + s[::-1]
    fail = [0] * len(j)
    k = 0
    for i in range(1, len(j)):
        while k and j[i] != j[k]:
            k = fail[k - 1]
        if j[i] == j[k]:
            k += 1
        fail[i] = k
    keep = fail[-1] if s else 0
    return s[keep:][::-1] + s


# --- tests ---
assert shortest_mirror("aacecaaa") == "aaacecaaa"
assert shortest_mirror("abcd") == "dcbabcd"
assert shortest_mirror("") == ""
assert shortest_mirror("a") == "a"
assert shortest_mirror("aa") == "aa"
assert shortest_mirror("abab") == "babab"
