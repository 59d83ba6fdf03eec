def longest_unique_run(s):
    last = {}
    left = 0
    best = 0
    for right, ch in enumerate(s):
        if ch in last and last[ch] >= left:
            left = last[ch] + 1
        last[ch] = right
        best = max(best, right - left + 1)
    return best


# --- tests ---
import random

assert longest_unique_run("cabbage") == 4
assert longest_unique_run("stats") == 3
assert longest_unique_run("") == 0
assert longest_unique_run("zzzz") == 1
assert longest_unique_run("abba") == 2              # the second a was seen before the window
assert longest_unique_run("a b") == 3               # a space is a character like any other
assert longest_unique_run("wxyz") == 4


def brute(s):
    return max([j - i for i in range(len(s)) for j in range(i + 1, len(s) + 1)
                if len(set(s[i:j])) == j - i], default=0)


rng = random.Random(349)
for _ in range(400):
    s = "".join(rng.choice("abcd ") for _ in range(rng.randint(0, 12)))
    assert longest_unique_run(s) == brute(s), s
