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
import random

assert longest_border("abracadabra") == "abra"
assert longest_border("zzzz") == "zzz"
assert longest_border("xyz") == ""
assert longest_border("a") == ""
assert longest_border("aabaaab") == "aab"


def brute(s):
    return next((s[:k] for k in range(len(s) - 1, 0, -1) if s[:k] == s[-k:]), "")


rng = random.Random(9440)
for _ in range(400):
    s = "".join(rng.choice("ab") for _ in range(rng.randint(1, 12)))
    assert longest_border(s) == brute(s), s
