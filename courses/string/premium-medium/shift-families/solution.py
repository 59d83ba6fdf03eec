def shift_families(strings):
    groups = {}
    for s in strings:
        key = tuple((ord(s[i]) - ord(s[i - 1])) % 26 for i in range(1, len(s)))
        groups.setdefault(key, []).append(s)
    return list(groups.values())


# --- tests ---
import random

cases = [
    (["cat", "dbu", "mno", "ya", "ke", "q", "rst", "ac", "b"],
     [["cat", "dbu"], ["mno", "rst"], ["ya", "ac"], ["ke"], ["q", "b"]]),
    (["q"], [["q"]]),
    (["ab", "ba"], [["ab"], ["ba"]]),
    (["aa", "zz", "ab"], [["aa", "zz"], ["ab"]]),
    (["ab", "abc"], [["ab"], ["abc"]]),           # lengths differ
]
for strings, expected in cases:
    assert shift_families(strings) == expected, strings


# Cross-check: two strings are in one family when one of the 26 shifts of the first equals the second.
def shift(s, k):
    return "".join(chr((ord(ch) - 97 + k) % 26 + 97) for ch in s)


def brute(strings):
    groups = []
    for s in strings:
        for g in groups:
            if any(shift(g[0], k) == s for k in range(26)):
                g.append(s)
                break
        else:
            groups.append([s])
    return groups


rng = random.Random(249)
for _ in range(200):
    strings = ["".join(rng.choice("abyz") for _ in range(rng.randint(1, 3))) for _ in range(rng.randint(1, 8))]
    assert shift_families(strings) == brute(strings), strings

# All 26 shifts of one word form a single family, in input order.
word = "gap"
shifted = ["".join(chr((ord(ch) - 97 + k) % 26 + 97) for ch in word) for k in range(26)]
assert shift_families(shifted) == [shifted]
