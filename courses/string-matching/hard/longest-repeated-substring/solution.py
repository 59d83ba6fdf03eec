def longest_repeated(s):
    mod = (1 << 61) - 1
    base = 131

    def repeat_of(length):
        if length == 0:
            return 0
        power = pow(base, length, mod)
        h = 0
        seen = {}
        for i, ch in enumerate(s):
            h = (h * base + ord(ch)) % mod
            if i >= length:
                h = (h - ord(s[i - length]) * power) % mod
            if i >= length - 1:
                start = i - length + 1
                for other in seen.get(h, []):
                    if s[other:other + length] == s[start:start + length]:
                        return other
                seen.setdefault(h, []).append(start)
        return None

    lo, hi = 0, len(s) - 1
    best_start = 0
    while lo < hi:
        mid = (lo + hi + 1) // 2
        start = repeat_of(mid)
        if start is None:
            hi = mid - 1
        else:
            lo = mid
            best_start = start
    if lo:
        best_start = repeat_of(lo)
    return s[best_start:best_start + lo]


# --- tests ---
assert longest_repeated("banana") == "ana"
assert longest_repeated("abcd") == ""
assert longest_repeated("aa") == "a"
assert longest_repeated("aaaaa") == "aaaa"
assert longest_repeated("abcabcxabc") == "abc"
