def shortest_mirror(s):
    j = s + "#" + s[::-1]
    fail = [0] * len(j)
    k = 0
    for i in range(1, len(j)):
        while k and j[i] != j[k]:
            k = fail[k - 1]
        if j[i] == j[k]:
            k += 1
        fail[i] = k
    keep = fail[-1] if s else 0
    return s[keep:][::-1] + s


# --- tests ---
import random

assert shortest_mirror("racecars") == "sracecars"
assert shortest_mirror("pqqr") == "rqqpqqr"
assert shortest_mirror("xyz") == "zyxyz"
assert shortest_mirror("") == ""
assert shortest_mirror("a") == "a"
assert shortest_mirror("aa") == "aa"
assert shortest_mirror("abab") == "babab"
assert shortest_mirror("aaba") == "abaaba"


def brute(s):
    # Keep the longest prefix that is a palindrome; mirror the rest in front.
    keep = max(k for k in range(len(s) + 1) if s[:k] == s[:k][::-1])
    return s[keep:][::-1] + s


rng = random.Random(8802)
for _ in range(400):
    s = "".join(rng.choice("ab") for _ in range(rng.randint(0, 12)))
    assert shortest_mirror(s) == brute(s), s
long = "a" * 29999 + "b" + "a" * 30000
assert shortest_mirror(long) == "a" + long
