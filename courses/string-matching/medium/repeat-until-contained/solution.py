def prefix_function(s):
    pi = [0] * len(s)
    for i in range(1, len(s)):
        k = pi[i - 1]
        while k and s[i] != s[k]:
            k = pi[k - 1]
        if s[i] == s[k]:
            k += 1
        pi[i] = k
    return pi


def find(text, pattern):
    pi = prefix_function(pattern)
    k = 0
    for i, ch in enumerate(text):
        while k and ch != pattern[k]:
            k = pi[k - 1]
        if ch == pattern[k]:
            k += 1
        if k == len(pattern):
            return i - k + 1
    return -1


def copies_to_contain(a, b):
    q = -(-len(b) // len(a))
    pos = find(a * (q + 1), b)
    if pos < 0:
        return -1
    return q if pos + len(b) <= q * len(a) else q + 1


# --- tests ---
assert copies_to_contain("abcd", "cdabcdab") == 3
assert copies_to_contain("a", "aa") == 2
assert copies_to_contain("abc", "ac") == -1
assert copies_to_contain("abc", "b") == 1
assert copies_to_contain("abc", "cab") == 2
