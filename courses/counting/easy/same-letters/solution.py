def same_letters(a, b):
    if len(a) != len(b):
        return False
    counts = [0] * 26
    for ch in a:
        counts[ord(ch) - 97] += 1
    for ch in b:
        counts[ord(ch) - 97] -= 1
    return all(c == 0 for c in counts)


# --- tests ---
assert same_letters("listen", "silent") is True
assert same_letters("aab", "abb") is False
assert same_letters("", "") is True
assert same_letters("a", "ab") is False
assert same_letters("zz", "zz") is True
