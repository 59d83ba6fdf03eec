def drop_pairs(s):
    stack = []
    for ch in s:
        if stack and stack[-1] == ch:
            stack.pop()
        else:
            stack.append(ch)
    return "".join(stack)


# --- tests ---
assert drop_pairs("abbaca") == "ca"
assert drop_pairs("azxxzy") == "ay"
assert drop_pairs("aaa") == "a"
assert drop_pairs("aa") == ""
assert drop_pairs("a") == "a"
