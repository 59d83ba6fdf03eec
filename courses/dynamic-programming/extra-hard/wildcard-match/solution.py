def wildcard_match(text, pattern):
    n = len(text)
    prev = [True] + [False] * n
    for p in pattern:
        cur = [prev[0] and p == "*"] + [False] * n
        for j in range(1, n + 1):
            if p == "*":
                cur[j] = prev[j] or cur[j - 1]
            else:
                cur[j] = prev[j - 1] and (p == "?" or p == text[j - 1])
        prev = cur
    return prev[n]


# --- tests ---
assert wildcard_match("abcde", "a*d?") is True
assert wildcard_match("abc", "*b") is False
assert wildcard_match("", "") is True
assert wildcard_match("", "**") is True
assert wildcard_match("a", "") is False
assert wildcard_match("aaaa", "?*?") is True
assert wildcard_match("ab", "?") is False
