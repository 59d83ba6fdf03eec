KEYS = {"2": "abc", "3": "def", "4": "ghi", "5": "jkl",
        "6": "mno", "7": "pqrs", "8": "tuv", "9": "wxyz"}


def keypad_words(digits):
    if not digits:
        return []
    out = []

    def go(i, path):
        if i == len(digits):
            out.append(path)
            return
        for letter in KEYS[digits[i]]:
            go(i + 1, path + letter)

    go(0, "")
    return out


# --- tests ---
assert keypad_words("95") == ["wj", "wk", "wl", "xj", "xk", "xl", "yj", "yk", "yl", "zj", "zk", "zl"]
assert keypad_words("8") == ["t", "u", "v"]
assert keypad_words("7") == ["p", "q", "r", "s"]
assert keypad_words("") == []
assert keypad_words("66") == ["mm", "mn", "mo", "nm", "nn", "no", "om", "on", "oo"]

# Longest inputs: the count is the product of the key sizes, sorted and without repeats.
for digits, size in [("797979", 4 ** 6), ("234568", 3 ** 6), ("279", 3 * 4 * 4)]:
    words = keypad_words(digits)
    assert len(words) == size and words == sorted(set(words)), digits
    assert all(w[i] in KEYS[d] for w in words for i, d in enumerate(digits)), digits
