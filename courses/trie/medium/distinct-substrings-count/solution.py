def distinct_substrings(s):
    root = {}
    count = 0
    for i in range(len(s)):
        node = root
        for ch in s[i:]:
            if ch not in node:
                node[ch] = {}
                count += 1
            node = node[ch]
    return count


# --- tests ---
import random

assert distinct_substrings("abab") == 7
assert distinct_substrings("zzz") == 3
assert distinct_substrings("q") == 1
assert distinct_substrings("abcdef") == 21                     # all different: n(n+1)/2

rng = random.Random(667)
for _ in range(300):
    s = "".join(rng.choice("abc") for _ in range(rng.randint(1, 12)))
    assert distinct_substrings(s) == len({s[i:j] for i in range(len(s)) for j in range(i + 1, len(s) + 1)}), s
