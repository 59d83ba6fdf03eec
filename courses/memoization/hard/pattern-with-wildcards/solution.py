from functools import cache


def wildcard_match(s, p):
    @cache
    def match(i, j):
        if j == len(p):
            return i == len(s)
        first = i < len(s) and p[j] in (s[i], ".")
        if j + 1 < len(p) and p[j + 1] == "*":
            return match(i, j + 2) or (first and match(i + 1, j))
        return first and match(i + 1, j + 1)

    return match(0, 0)


# --- tests ---
assert wildcard_match("aab", "c*a*b") is True
assert wildcard_match("ab", ".*c") is False
assert wildcard_match("", "") is True
assert wildcard_match("", "a*b*") is True
assert wildcard_match("aa", "a") is False
assert wildcard_match("mississippi", "mis*is*ip*.") is True
