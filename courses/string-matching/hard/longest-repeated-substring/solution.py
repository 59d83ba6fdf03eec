def longest_repeated(s):
    mod = (1 << 61) - 1
    base = 131

    def repeat_of(length, earliest=False):
        # Start of the first occurrence of a repeated window of this length, or None.
        # With earliest=True, the smallest such start over all repeated windows.
        power = pow(base, length, mod)
        h = 0
        seen = {}
        best = None
        for i, ch in enumerate(s):
            h = (h * base + ord(ch)) % mod
            if i >= length:
                h = (h - ord(s[i - length]) * power) % mod
            if i >= length - 1:
                start = i - length + 1
                for other in seen.get(h, []):
                    if s[other:other + length] == s[start:start + length]:
                        if not earliest:
                            return other
                        best = other if best is None else min(best, other)
                        break
                else:
                    seen.setdefault(h, []).append(start)
        return best

    lo, hi = 0, len(s) - 1
    while lo < hi:
        mid = (lo + hi + 1) // 2
        if repeat_of(mid) is None:
            hi = mid - 1
        else:
            lo = mid
    if lo == 0:
        return ""
    start = repeat_of(lo, earliest=True)
    return s[start:start + lo]


# --- tests ---
import random

assert longest_repeated("cabbcabba") == "cabb"
assert longest_repeated("tomatotomato") == "tomato"
assert longest_repeated("qrst") == ""
assert longest_repeated("aa") == "a"
assert longest_repeated("aaaaa") == "aaaa"
assert longest_repeated("abcabcxabc") == "abc"
# Two repeats of length 2: "ab" is seen again first, but "xy" starts earlier.
assert longest_repeated("xyababxy") == "xy"


def brute(s):
    n = len(s)
    for length in range(n - 1, 0, -1):
        starts = [i for i in range(n - length + 1) if s.find(s[i:i + length], i + 1) != -1]
        if starts:
            return s[starts[0]:starts[0] + length]
    return ""


rng = random.Random(6458)
for _ in range(300):
    s = "".join(rng.choice("abc") for _ in range(rng.randint(2, 12)))
    assert longest_repeated(s) == brute(s), s
big = "".join(random.Random(1).choice("ab") for _ in range(25000))
found = longest_repeated(big)
assert len(found) > 10 and big.find(found, big.find(found) + 1) != -1
assert longest_repeated("q" * 25000) == "q" * 24999
