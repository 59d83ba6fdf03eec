from functools import cache


def interleaved(a, b, c):
    if len(a) + len(b) != len(c):
        return False

    @cache
    def ok(i, j):
        if i == len(a) and j == len(b):
            return True
        k = i + j
        if i < len(a) and a[i] == c[k] and ok(i + 1, j):
            return True
        return j < len(b) and b[j] == c[k] and ok(i, j + 1)

    return ok(0, 0)


# --- tests ---
assert interleaved("aab", "axy", "aaxaby") is True
assert interleaved("ab", "cd", "acdbx") is False
assert interleaved("", "", "") is True
assert interleaved("abc", "", "abc") is True
assert interleaved("aa", "ab", "aaba") is True
assert interleaved("aa", "ab", "abaa") is True
assert interleaved("ab", "ab", "aabc") is False
