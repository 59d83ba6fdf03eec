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
import random

assert built_from_block("kokoko") is True
assert built_from_block("abcab") is False
assert built_from_block("q") is False
assert built_from_block("zzzz") is True
assert built_from_block("xyzxyzxyz") is True
assert built_from_block("abaaba") is True


def brute(s):
    n = len(s)
    return any(n % k == 0 and s[:k] * (n // k) == s for k in range(1, n // 2 + 1))


rng = random.Random(1851)
for _ in range(400):
    block = "".join(rng.choice("ab") for _ in range(rng.randint(1, 3)))
    s = block * rng.randint(1, 4)
    if rng.random() < 0.4:
        s += rng.choice("ab")
    assert built_from_block(s) == brute(s), s
