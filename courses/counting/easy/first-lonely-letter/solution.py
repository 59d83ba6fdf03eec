from collections import Counter


def first_lonely_letter(s):
    counts = Counter(s)
    for i, ch in enumerate(s):
        if counts[ch] == 1:
            return i
    return -1


# --- tests ---
assert first_lonely_letter("swiss") == 1
assert first_lonely_letter("abab") == -1
assert first_lonely_letter("") == -1
assert first_lonely_letter("z") == 0
assert first_lonely_letter("aabbc") == 4
