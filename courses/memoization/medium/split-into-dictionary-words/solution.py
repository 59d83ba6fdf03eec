from functools import lru_cache


def can_split(s, words):
    vocab = set(words)
    longest = max((len(w) for w in vocab), default=0)
    n = len(s)

    @lru_cache(maxsize=None)
    def can(i):
        if i == n:
            return True
        for j in range(i + 1, min(n, i + longest) + 1):
            if s[i:j] in vocab and can(j):
                return True
        return False

    return can(0)


# --- tests ---
assert can_split("applepenapple", ["apple", "pen"]) is True
assert can_split("catsandog", ["cats", "dog", "sand", "and", "cat"]) is False
assert can_split("aaab", ["aa", "aab", "a"]) is True
assert can_split("abc", []) is False
assert can_split("aaaaaa", ["aaa", "aaaa"]) is True
assert can_split("a" * 200 + "b", ["a", "aa", "aaa"]) is False
