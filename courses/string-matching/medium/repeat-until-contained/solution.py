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
import random

assert copies_to_contain("aab", "baabaa") == 3
assert copies_to_contain("xyz", "zxyzx") == 3
assert copies_to_contain("ba", "ab") == 2
assert copies_to_contain("mop", "pom") == -1
assert copies_to_contain("abc", "b") == 1
assert copies_to_contain("k", "kkk") == 3


def brute(a, b):
    # Far more copies than could ever be needed, tried one by one.
    for k in range(1, len(b) // len(a) + 4):
        if b in a * k:
            return k
    return -1


rng = random.Random(5572)
for _ in range(400):
    a = "".join(rng.choice("ab") for _ in range(rng.randint(1, 4)))
    b = "".join(rng.choice("ab") for _ in range(rng.randint(1, 9)))
    assert copies_to_contain(a, b) == brute(a, b), (a, b)
