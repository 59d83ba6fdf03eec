from collections import Counter


def repaint_to_one(s, k):
    counts = Counter()
    left = top = 0
    for right, ch in enumerate(s):
        counts[ch] += 1
        top = max(top, counts[ch])
        if right - left + 1 - top > k:
            counts[s[left]] -= 1
            left += 1
    return len(s) - left


# --- tests ---
import random

assert repaint_to_one("QRRQSRQ", 2) == 5
assert repaint_to_one("BCBAAB", 1) == 3
assert repaint_to_one("A", 0) == 1
assert repaint_to_one("ABCDE", 0) == 1
assert repaint_to_one("ABCDE", 9) == 5              # k may exceed what is needed
assert repaint_to_one("AAAB", 0) == 3


def brute(s, k):
    best = 0
    for i in range(len(s)):
        for j in range(i, len(s)):
            part = s[i:j + 1]
            if len(part) - max(Counter(part).values()) <= k:
                best = max(best, len(part))
    return best


rng = random.Random(382)
for _ in range(400):
    s = "".join(rng.choice("ABC") for _ in range(rng.randint(1, 12)))
    k = rng.randint(0, 4)
    assert repaint_to_one(s, k) == brute(s, k), (s, k)
