def scrambled_inside(p, t):
    m = len(p)
    if m > len(t):
        return False
    need = [0] * 26
    have = [0] * 26
    for ch in p:
        need[ord(ch) - 97] += 1
    for ch in t[:m]:
        have[ord(ch) - 97] += 1
    matches = sum(1 for i in range(26) if need[i] == have[i])
    if matches == 26:
        return True

    def change(i, delta):
        nonlocal matches
        if have[i] == need[i]:
            matches -= 1
        have[i] += delta
        if have[i] == need[i]:
            matches += 1

    for right in range(m, len(t)):
        change(ord(t[right]) - 97, 1)
        change(ord(t[right - m]) - 97, -1)
        if matches == 26:
            return True
    return False


# --- tests ---
assert scrambled_inside("ab", "eidbaooo") is True
assert scrambled_inside("ab", "eidboaoo") is False
assert scrambled_inside("abc", "ab") is False
assert scrambled_inside("a", "a") is True
assert scrambled_inside("aab", "abaxaab") is True
assert scrambled_inside("aab", "abbxbaa") is True
assert scrambled_inside("aab", "abbxbab") is False
