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
assert keypad_words("23") == ["ad", "ae", "af", "bd", "be", "bf", "cd", "ce", "cf"]
assert keypad_words("7") == ["p", "q", "r", "s"]
assert keypad_words("") == []
assert len(keypad_words("7979")) == 256
