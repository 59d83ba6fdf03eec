def mirror_ignoring_symbols(s):
    i, j = 0, len(s) - 1
    while i < j:
        if not s[i].isalnum():
            i += 1
        elif not s[j].isalnum():
            j -= 1
        elif s[i].lower() != s[j].lower():
            return False
        else:
            i += 1
            j -= 1
    return True


# --- tests ---
assert mirror_ignoring_symbols("Was it a car or a cat I saw?") is True
assert mirror_ignoring_symbols("race a car") is False
assert mirror_ignoring_symbols("") is True
assert mirror_ignoring_symbols(" .,") is True
assert mirror_ignoring_symbols("0P") is False
