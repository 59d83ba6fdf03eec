def longest_mirror(s):
    best_lo, best_hi = 0, 0
    n = len(s)
    for i in range(n):
        for lo, hi in ((i, i), (i, i + 1)):
            while lo >= 0 and hi < n and s[lo] == s[hi]:
                lo -= 1
                hi += 1
            if hi - lo - 1 > best_hi - best_lo:
                best_lo, best_hi = lo + 1, hi
    return s[best_lo:best_hi]


# --- tests ---
import random

cases = [
    ("tracecarx", "racecar"),
    ("xyyxab", "xyyx"),        # even length
    ("pqr", "p"),              # tie: leftmost
    ("z", "z"),
    ("aaaa", "aaaa"),
    ("abacdc", "aba"),         # two of length 3
]
for s, expected in cases:
    assert longest_mirror(s) == expected, s


# Cross-check: every substring, longest first, leftmost first.
def brute(s):
    for length in range(len(s), 0, -1):
        for i in range(len(s) - length + 1):
            t = s[i:i + length]
            if t == t[::-1]:
                return t


rng = random.Random(5)
for _ in range(400):
    s = "".join(rng.choice("ab") for _ in range(rng.randint(1, 12)))
    assert longest_mirror(s) == brute(s), s

# The longest allowed input with one long even palindrome in the middle.
core = "ab" * 300
assert longest_mirror("xyz" + core + core[::-1] + "qrs" * 100) == core + core[::-1]
