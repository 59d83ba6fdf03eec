def typed(text):
    out = []
    for ch in text:
        if ch == "#":
            if out:
                out.pop()
        else:
            out.append(ch)
    return out


def same_after_backspaces(s, t):
    return typed(s) == typed(t)


# --- tests ---
assert same_after_backspaces("ab#c", "ad#c") is True
assert same_after_backspaces("a#c", "b") is False
assert same_after_backspaces("##", "#") is True
assert same_after_backspaces("a##b", "b") is True
assert same_after_backspaces("abc#", "ab") is True
