def longest_border(s):
    pi = [0] * len(s)
    for i in range(1, len(s)):
        k = pi[i - 1]
        while k and s[i] != s[k]:
            k = pi[k - 1]
        if s[i] == s[k]:
            k += 1
        pi[i] = k
    return s[:pi[-1]] if s else ""


# --- tests ---
assert longest_border("level") == "l"
assert longest_border("ababab") == "abab"
assert longest_border("abc") == ""
assert longest_border("a") == ""
assert longest_border("aaaa") == "aaa"
assert longest_border("aabaaab") == "aab"
