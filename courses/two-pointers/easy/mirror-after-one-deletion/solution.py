def mirror_after_deletion(s):
    def mirror(i, j):
        while i < j:
            if s[i] != s[j]:
                return False
            i += 1
            j -= 1
        return True

    i, j = 0, len(s) - 1
    while i < j:
        if s[i] != s[j]:
            return mirror(i + 1, j) or mirror(i, j - 1)
        i += 1
        j -= 1
    return True


# --- tests ---
assert mirror_after_deletion("aba") is True
assert mirror_after_deletion("abca") is True
assert mirror_after_deletion("abc") is False
assert mirror_after_deletion("a") is True
assert mirror_after_deletion("cuppucu") is True
assert mirror_after_deletion("abcdba") is True
