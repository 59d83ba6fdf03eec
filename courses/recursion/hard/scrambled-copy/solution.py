from functools import cache


def is_scramble(s, t):
    @cache
    def scr(a, b):
        if a == b:
            return True
        if sorted(a) != sorted(b):
            return False
        n = len(a)
        for k in range(1, n):
            if scr(a[:k], b[:k]) and scr(a[k:], b[k:]):
                return True
            if scr(a[:k], b[n - k:]) and scr(a[k:], b[:n - k]):
                return True
        return False

    return len(s) == len(t) and scr(s, t)


# --- tests ---
assert is_scramble("great", "rgeat") is True
assert is_scramble("abcde", "caebd") is False
assert is_scramble("a", "a") is True
assert is_scramble("ab", "ba") is True
assert is_scramble("abc", "bca") is True
assert is_scramble("aab", "abb") is False
