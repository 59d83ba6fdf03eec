def built_from_block(s):
    fail = [0] * len(s)
    k = 0
    for i in range(1, len(s)):
        while k and s[i] != s[k]:
            k = fail[k - 1]
        if s[i] == s[k]:
            k += 1
        fail[i] = k
    border = fail[-1]
    return border > 0 and len(s) % (len(s) - border) == 0


# --- tests ---
assert built_from_block("abab") is True
assert built_from_block("aba") is False
assert built_from_block("a") is False
assert built_from_block("abcab") is False
assert built_from_block("zzzz") is True
assert built_from_block("abcabcabc") is True
