def balanced(s):
    partner = {")": "(", "]": "[", "}": "{"}
    stack = []
    for ch in s:
        if ch in partner:
            if not stack or stack[-1] != partner[ch]:
                return False
            stack.pop()
        else:
            stack.append(ch)
    return not stack


# --- tests ---
assert balanced("{[()()]}") is True
assert balanced("([)]") is False
assert balanced("") is True
assert balanced(")(") is False
assert balanced("((") is False
assert balanced("[]{}()") is True
