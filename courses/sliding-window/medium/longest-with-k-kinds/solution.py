from collections import defaultdict


def longest_k_kinds(s, k):
    counts = defaultdict(int)
    left = best = 0
    for right, ch in enumerate(s):
        counts[ch] += 1
        while len(counts) > k:
            counts[s[left]] -= 1
            if counts[s[left]] == 0:
                del counts[s[left]]
            left += 1
        best = max(best, right - left + 1)
    return best


# --- tests ---
import random

assert longest_k_kinds("abaccab", 2) == 4
assert longest_k_kinds("zzyzz", 1) == 2
assert longest_k_kinds("", 3) == 0
assert longest_k_kinds("abc", 0) == 0
assert longest_k_kinds("abc", 5) == 3               # k above the number of kinds: whole string
assert longest_k_kinds("aabbcbbaa", 2) == 5         # "bbcbb"


def brute(s, k):
    return max([j - i for i in range(len(s)) for j in range(i + 1, len(s) + 1)
                if len(set(s[i:j])) <= k], default=0)


rng = random.Random(360)
for _ in range(400):
    s = "".join(rng.choice("abcd") for _ in range(rng.randint(0, 12)))
    k = rng.randint(0, 4)
    assert longest_k_kinds(s, k) == brute(s, k), (s, k)
